#pragma once
#include <string>
#include <vector>

#include "settings/KindCounts.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// What tells the fish grid from the plants grid: the number of cells, the
// limits and the settings-file section.
struct CountGridRules {
    int cells;              // cells in use, from cell 0
    int cellMax;            // the highest value of one cell, by Add or from the file
    int totalMax;           // Add and Random stop at this total; 0 for no limit
    const char* section;    // settings-file section
    const char* keyPrefix;  // key of cell k: prefix + k
    // Whether Save writes the section; false where the counts' owner keeps
    // the section in step with them (the fish population).
    bool gridWritesSection;
};

// The counts behind a settings grid: 5 cells to a row, 100 x 90 pixels each,
// the first at (2, 32) of the dialog's client area. One cell may be selected;
// Add, Delete, Random, Clear, the arrow keys and the wheel act on the counts
// and the selection as the dialogs' buttons, keys and mouse do.
class CCountGrid {
public:
    static constexpr int kColumns = 5;
    static constexpr int kCellWidth = 100;
    static constexpr int kCellHeight = 90;
    static constexpr int kLeft = 2;
    static constexpr int kTop = 32;

    // Client pixels; right and bottom lie just outside the cell.
    struct CellRect {
        int left, top, right, bottom;
        bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    enum Arrow { Left, Right, Up, Down };

    // counts: where Save sends the counts; null for nowhere.
    CCountGrid(const CountGridRules& rules, IKindCounts* counts);

    int Cells() const { return m_rules.cells; }
    const CountGridRules& Rules() const { return m_rules; }
    CellRect Cell(int i) const;
    // The cell whose drawn rectangle holds the point, or -1.
    int HitTest(int x, int y) const;

    int Selected() const { return m_nSelected; }
    int Count(int i) const { return m_nCounts[i]; }
    const int* Counts() const { return m_nCounts.data(); }
    int Total() const;

    // A left click: selects the cell under the point, or nothing outside every cell.
    void Click(int x, int y);
    void Add();
    void Delete();
    void Random();
    void Clear();
    // Moves the selection; nothing at the grid's edges or without a selection.
    void Move(Arrow arrow);
    // Add for a turn away from the user (delta above 0), Delete otherwise.
    void Wheel(int delta);

    // Reads every cell's key; a missing key or a text without a number reads
    // as 0, every value is held to 0..cellMax, and where the grid has a total
    // limit, the cells in order are held so that their total stays within it.
    void Load(const std::string& path);
    // Writes every cell's key (when the grid writes its section and there is
    // a file), then hands the counts to their owner.
    void Save(const std::string& path) const;

private:
    bool IsCell(int i) const { return i >= 0 && i < m_rules.cells; }

    CountGridRules m_rules;
    IKindCounts* m_pCounts;
    std::vector<int> m_nCounts;
    int m_nSelected = -1;
};

}  // namespace pelagora::dialogs
