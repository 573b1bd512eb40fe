/*
 * Keeps the counts of a settings grid and its one selected cell, and maps client pixels to cells
 * by a fixed layout of 5 columns. The dialog calls Click, Move, Add, Delete, Random, Clear and
 * Wheel as the user acts. Load fills the counts from the settings file, and Save writes them back
 * and hands them to the IKindCounts owner. Where totalMax is above 0, Add, Random and Load all
 * keep the total within it.
 */
#include "dialogs/CountGrid.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/PrivateProfile.h"
#include "platform/RuntimeRand.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

CCountGrid::CCountGrid(const CountGridRules& rules, IKindCounts* counts)
    : m_rules(rules), m_pCounts(counts), m_nCounts(static_cast<size_t>(rules.cells), 0) {}

CCountGrid::CellRect CCountGrid::Cell(int i) const
{
    // The column is i mod 5 and the row is i div 5: cell 7 is column 2, row 1, so it spans
    // 202..302 across and 122..212 down.
    const int left = kLeft + kCellWidth * (i % kColumns), top = kTop + kCellHeight * (i / kColumns);
    return {left, top, left + kCellWidth, top + kCellHeight};
}

int CCountGrid::HitTest(int x, int y) const
{
    // Only the cells in use are tried, so a point on the picture beyond the last cell gives -1.
    for (int i = 0; i < m_rules.cells; ++i)
        if (Cell(i).Contains(x, y)) return i;
    return -1;
}

int CCountGrid::Total() const { return std::accumulate(m_nCounts.begin(), m_nCounts.end(), 0); }

void CCountGrid::Click(int x, int y) { m_nSelected = HitTest(x, y); }

void CCountGrid::Add()
{
    if (!IsCell(m_nSelected)) return;
    // Once the total reaches the limit, no cell grows, not even one at 0.
    if (m_rules.totalMax > 0 && Total() >= m_rules.totalMax) return;
    int& count = m_nCounts[static_cast<size_t>(m_nSelected)];
    count = std::min(count + 1, m_rules.cellMax);
}

void CCountGrid::Delete()
{
    if (!IsCell(m_nSelected)) return;
    int& count = m_nCounts[static_cast<size_t>(m_nSelected)];
    count = std::max(count - 1, 0);
}

void CCountGrid::Random()
{
    // One draw per cell while the running total is below the limit; the
    // cells after that get 0 without a draw.
    int running = 0;
    for (int& count : m_nCounts) {
        const bool room = m_rules.totalMax <= 0 || running < m_rules.totalMax;
        // Each drawn cell is 0 or 1, so the running total stops exactly at the limit.
        count = room ? rt_rand() % 2 : 0;
        running += count;
    }
    m_nSelected = -1;
}

void CCountGrid::Clear() { std::fill(m_nCounts.begin(), m_nCounts.end(), 0); }

void CCountGrid::Move(Arrow arrow)
{
    const int last = m_rules.cells - 1;
    const int s = m_nSelected;
    switch (arrow) {
    case Left:
        if (s >= 1 && s <= last) m_nSelected = s - 1;
        break;
    case Right:
        if (s >= 0 && s <= last - 1) m_nSelected = s + 1;
        break;
    case Up:
        if (s >= kColumns && s <= last) m_nSelected = s - kColumns;
        break;
    case Down:
        // With 25 cells, Down from 19 goes to 24; from 20 nothing moves, as 20 is past last -
        // kColumns.
        if (s >= 0 && s <= last - kColumns) m_nSelected = s + kColumns;
        break;
    }
}

void CCountGrid::Wheel(int delta)
{
    if (delta > 0) Add();
    else Delete();
}

void CCountGrid::Load(const std::string& path)
{
    int running = 0;
    for (int i = 0; i < m_rules.cells; ++i) {
        const std::string text =
            path.empty() ? std::string() : GetPrivateProfileString(m_rules.section, m_rules.keyPrefix + std::to_string(i), "", path);
        // The leading decimal number, as atoi reads it, but saturating: a
        // value too large for an int must not wrap round to some other count.
        const long value = std::strtol(text.c_str(), nullptr, 10);
        // With cellMax 50, "75" reads as 50 and "-3" reads as 0.
        int count = static_cast<int>(std::clamp(value, 0L, static_cast<long>(m_rules.cellMax)));
        // A hand-edited file holds no more in all than Add could have put there.
        if (m_rules.totalMax > 0) count = std::min(count, std::max(0, m_rules.totalMax - running));
        running += count;
        m_nCounts[static_cast<size_t>(i)] = count;
    }
}

void CCountGrid::Save(const std::string& path) const
{
    if (m_rules.gridWritesSection && !path.empty()) {
        ProfileEntries entries;
        for (int i = 0; i < m_rules.cells; ++i)
            entries.emplace_back(m_rules.keyPrefix + std::to_string(i), std::to_string(m_nCounts[static_cast<size_t>(i)]));
        WritePrivateProfileStrings(m_rules.section, entries, path);
    }
    if (m_pCounts) m_pCounts->SetCounts(m_nCounts);
}

}  // namespace pelagora::dialogs
