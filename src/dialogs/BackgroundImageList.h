#pragma once
#include <string>
#include <vector>
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// The user's own background pictures behind the tank: the list in row order,
// the picture on show and how the next one is chosen. It holds texture names
// only; the textures are made and deleted by whoever owns the GL context.
class CBackgroundImageList {
public:
    using TextureName = unsigned int;  // a GLuint

    static constexpr int kMaxImages = 10;
    // What a pick answers when there is nothing to pick. It is never kept as
    // the picture on show: that is then 0, no picture.
    static constexpr TextureName kNoPicture = 0xFFFFFFFFu;
    // The interval, in whole seconds, is taken within these bounds.
    static constexpr long long kMaxIntervalSeconds = 86400;
    static constexpr int kTickMs = 200;

    enum Mode { RepeatOne = 0, RepeatAll = 1, Random = 2 };

    struct Row {
        std::string path;
        TextureName texture = 0;  // 0: the picture could not be loaded, or is loading
        bool on = false;          // the state column says "ON"
        unsigned int ticket = 0;  // while loading: what its picture comes back under
        bool loading = false;
    };

    const std::vector<Row>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsFull() const { return Count() >= kMaxImages; }

    // Appends a row; texture 0 lists a picture that could not be loaded, kept
    // so that the user's list is saved as it was. False when the list is full.
    bool Append(const std::string& path, TextureName texture);
    // Appends a row whose picture is still being loaded under the ticket.
    bool AppendLoading(const std::string& path, unsigned int ticket);
    // The picture of the ticket has come: its row takes the texture (0 when
    // it could not be loaded). The row, or -1 when none waits for it.
    int Loaded(unsigned int ticket, TextureName texture);
    // Whether a row still waits for its picture; the cycling picks among the
    // pictures that are there.
    bool IsLoading() const;
    bool HasLoaded() const;
    // Takes out a row whose picture was refused; nothing else changes.
    void DropRow(int row);
    // Removes the row (if there is one) and answers its texture, to be
    // deleted; then row 0 goes on show at once while running. -1 removes
    // nothing but still does the latter.
    TextureName RemoveRow(int row);
    // Empties the list; answers the textures to delete. Running stays as it is.
    std::vector<TextureName> RemoveAll();

    void Start();
    void Stop();
    bool IsRunning() const { return m_bRunning; }
    void SetMode(int mode) { m_nMode = mode; }
    int Mode() const { return m_nMode; }

    // The picture to show next; kNoPicture when idle or with no loaded
    // picture. With select, the given row goes on show (marked "ON").
    TextureName PickNext(int row, bool select);
    // A click on a row: shows its picture; true when something changed.
    bool ShowRow(int row);
    // One 200 ms tick with the interval text's number of seconds. True when
    // the picture on show was chosen anew (the state column changed).
    bool Tick(long long intervalSeconds);

    TextureName CurrentTexture() const { return m_nCurrentTexture; }
    const TextureName* CurrentTexturePtr() const { return &m_nCurrentTexture; }
    int Ticks() const { return m_nTicks; }

    // The interval from the text as atoi reads it, within 0..kMaxIntervalSeconds.
    static long long IntervalFromText(const std::string& text);
    // Whether the picture is due after ticks ticks at the interval.
    static bool IsDue(int ticks, long long intervalSeconds);

private:
    void MarkOn(int row);
    int RowOf(TextureName texture) const;
    TextureName Publish(TextureName picked) const { return picked == kNoPicture ? 0 : picked; }

    std::vector<Row> m_rows;
    TextureName m_nCurrentTexture = 0;
    bool m_bRunning = false;
    int m_nMode = RepeatOne;
    int m_nTicks = -1;
};

}  // namespace pelagora::dialogs
