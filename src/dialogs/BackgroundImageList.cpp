/*
 * Holds the background rows (path, texture, on flag, load ticket, loading flag), capped by IsFull,
 * and picks the picture on show. A loading row gets its texture through Loaded, matched by ticket;
 * texture 0 means the picture failed to load. While running, Tick counts 200 ms ticks and, once
 * due, asks PickNext for a texture according to the mode; the result goes through Publish into
 * m_nCurrentTexture, and MarkOn flags its row. ShowRow and RemoveRow pick directly through
 * PickNext's select path.
 */
#include "dialogs/BackgroundImageList.h"

#include <algorithm>
#include <cstdlib>

#include "platform/RuntimeRand.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

bool CBackgroundImageList::Append(const std::string& path, TextureName texture)
{
    if (IsFull()) return false;
    m_rows.push_back({path, texture, false});
    return true;
}

bool CBackgroundImageList::AppendLoading(const std::string& path, unsigned int ticket)
{
    if (IsFull()) return false;
    m_rows.push_back({path, 0, false, ticket, true});
    return true;
}

int CBackgroundImageList::Loaded(unsigned int ticket, TextureName texture)
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].loading && m_rows[i].ticket == ticket) {
            // Clearing the ticket and the loading flag means a second result under the same ticket
            // finds no row.
            m_rows[i].loading = false;
            m_rows[i].ticket = 0;
            m_rows[i].texture = texture;
            return i;
        }
    return -1;
}

void CBackgroundImageList::DropRow(int row)
{
    // Unlike RemoveRow, this leaves the current picture alone.
    if (row >= 0 && row < Count()) m_rows.erase(m_rows.begin() + row);
}

bool CBackgroundImageList::HasLoaded() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.texture != 0; });
}

bool CBackgroundImageList::IsLoading() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.loading; });
}

CBackgroundImageList::TextureName CBackgroundImageList::RemoveRow(int row)
{
    TextureName removed = 0;
    if (row >= 0 && row < Count()) {
        removed = m_rows[row].texture;
        m_rows.erase(m_rows.begin() + row);
    }
    // Runs even when no row was removed. When cycling is off, PickNext yields kNoPicture.
    m_nCurrentTexture = m_rows.empty() ? 0 : Publish(PickNext(0, true));
    return removed;
}

std::vector<CBackgroundImageList::TextureName> CBackgroundImageList::RemoveAll()
{
    std::vector<TextureName> removed;
    for (const Row& r : m_rows)
        if (r.texture) removed.push_back(r.texture);
    m_rows.clear();
    m_nCurrentTexture = 0;
    return removed;
}

void CBackgroundImageList::Start()
{
    m_bRunning = true;
    // -1 makes the next Tick count 0, which IsDue treats as due, so the first pick comes on the
    // next tick.
    m_nTicks = -1;
}

void CBackgroundImageList::Stop()
{
    MarkOn(-1);
    m_bRunning = false;
}

void CBackgroundImageList::MarkOn(int row)
{
    for (int i = 0; i < Count(); ++i) m_rows[i].on = i == row;
}

int CBackgroundImageList::RowOf(TextureName texture) const
{
    // Count() stands for "no row", so callers can add 1 and wrap.
    if (texture == 0) return Count();  // no picture is in no row, whatever did not load
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].texture == texture) return i;
    return Count();
}

CBackgroundImageList::TextureName CBackgroundImageList::PickNext(int row, bool select)
{
    if (m_rows.empty() || !m_bRunning) return kNoPicture;
    // An unknown mode gives 0, not kNoPicture.
    if (m_nMode < RepeatOne || m_nMode > Random) return 0;
    const int n = Count();
    // The first loaded row from start on, in list order and wrapping; -1 for none.
    auto loadedFrom = [this, n](int start) {
        for (int k = 0; k < n; ++k) {
            int i = (start + k) % n;
            if (m_rows[i].texture) return i;
        }
        return -1;
    };
    if (select) {
        // The shown row is the first loaded one from the clicked row on, wrapping around the list.
        if (row < 0 || row >= n) return kNoPicture;
        const int shown = loadedFrom(row);
        MarkOn(shown);
        return shown < 0 ? kNoPicture : m_rows[shown].texture;
    }
    switch (m_nMode) {
    case RepeatOne: {
        // Once a picture is on show, Repeat One keeps it.
        if (m_nCurrentTexture != 0) return m_nCurrentTexture;
        const int first = loadedFrom(0);
        return first < 0 ? kNoPicture : m_rows[first].texture;
    }
    case RepeatAll: {
        // Not on show yet: the row after "past the end", the second (or the only) one.
        const int next = loadedFrom((RowOf(m_nCurrentTexture) + 1) % n);
        return next < 0 ? kNoPicture : m_rows[next].texture;
    }
    default: {
        std::vector<TextureName> loaded;
        for (const Row& r : m_rows)
            if (r.texture) loaded.push_back(r.texture);
        if (loaded.empty()) return kNoPicture;
        // Each loaded picture is equally likely, except for the small skew of the modulo.
        return loaded[rt_rand() % static_cast<int>(loaded.size())];
    }
    }
}

bool CBackgroundImageList::ShowRow(int row)
{
    if (row < 0 || row >= Count() || m_rows[row].texture == 0) return false;
    m_nCurrentTexture = Publish(PickNext(row, true));
    return true;
}

bool CBackgroundImageList::IsDue(int ticks, long long intervalSeconds)
{
    // Computed in long long so large intervals cannot overflow. Tick 0 is always due; with an
    // interval of 5, tick 25 is the first due after it (25 × 200 = 5000).
    return ticks == 0 || static_cast<long long>(ticks) * kTickMs >= intervalSeconds * 1000;
}

long long CBackgroundImageList::IntervalFromText(const std::string& text)
{
    // strtoll saturates where atoi would overflow.
    return std::clamp(std::strtoll(text.c_str(), nullptr, 10), 0LL, kMaxIntervalSeconds);
}

bool CBackgroundImageList::Tick(long long intervalSeconds)
{
    // With nothing to show yet but pictures on their way, the pick stays due
    // until the first comes: picking now would only show no picture for a
    // whole interval. Every pick draws as it would with all of them there.
    if (!m_bRunning || (IsLoading() && !HasLoaded())) return false;
    ++m_nTicks;
    // Clamped again, because callers may pass any value.
    if (!IsDue(m_nTicks, std::clamp(intervalSeconds, 0LL, kMaxIntervalSeconds))) return false;
    m_nCurrentTexture = Publish(PickNext(0, false));
    m_nTicks = 0;
    // Marks the current picture's row as on. When that picture is in no row, RowOf gives Count(),
    // so no row is marked.
    MarkOn(m_nCurrentTexture ? RowOf(m_nCurrentTexture) : -1);
    return true;
}

}  // namespace pelagora::dialogs
