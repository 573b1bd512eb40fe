/*
 * Keeps one array of owned fish per kind (0..24) and tells the registered observers when counts
 * change. SetCount, SetCounts and SetAll all go through SizeAndPlace. SizeAndPlace clamps the
 * count, trims or grows the array through Create, then re-places every fish of the kind using
 * fixed draws from the runtime random stream. Draw order matters: new fish are built first and
 * draw in their constructors, then each fish of the kind takes ten placement draws. Tell walks the
 * observer list in registration order.
 */
#include "game/FishPopulation.h"

#include <algorithm>

#include "fish/FishSpecies.h"
#include "geometry/FloorGrid.h"
#include "geometry/TankBounds.h"
#include "platform/RuntimeRand.h"
#include "game/Namespace.h"

namespace pelagora::game {

namespace {

// Upper bound on any kind's count; SizeAndPlace clamps every request into 0..kMaxCount, so a
// request of 70 gives 50 and -3 gives 0.
constexpr int kMaxCount = 50;

// Valid kinds are 0 up to kFishKindsUsed - 1, that is the 24 species slots plus the player's kind
// 24.
bool IsKind(int kind) { return kind >= 0 && kind < kFishKindsUsed; }

}  // namespace

void CFishPopulation::AddObserver(IFishCountsObserver* observer)
{
    // A null observer or one already in the list is ignored, so each observer is told at most once
    // per Tell.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CFishPopulation::RemoveObserver(IFishCountsObserver* observer)
{
    // Removes every copy of the pointer; an observer not in the list leaves it unchanged.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

int CFishPopulation::Count(int kind) const { return IsKind(kind) ? static_cast<int>(m_fish[kind].size()) : 0; }

CFishBase* CFishPopulation::At(int kind, int index) const
{
    if (!IsKind(kind) || index < 0) return nullptr;
    const auto& fish = m_fish[kind];
    // Bounds come from the array's size, so an index past the last fish gives null rather than
    // reading out of range.
    return index < static_cast<int>(fish.size()) ? fish[static_cast<size_t>(index)].get() : nullptr;
}

std::unique_ptr<CFishBase> CFishPopulation::Create(int kind) const
{
    // A set factory replaces the species table for every kind; without one, a kind with no table
    // entry yields null.
    if (m_factory) return m_factory(kind);
    const FishSpeciesEntry* entry = FindFishSpecies(kind);
    return entry ? entry->create() : nullptr;
}

void CFishPopulation::Tell() const
{
    for (IFishCountsObserver* observer : m_observers) observer->OnFishCountsChanged(*this);
}

// The kind must already be valid: SetCount checks it, and SetCounts and SetAll only loop over
// valid kinds.
bool CFishPopulation::SizeAndPlace(int kind, int count)
{
    count = std::clamp(count, 0, kMaxCount);
    const int before = Count(kind);
    const int w = static_cast<int>(kTank.right - kTank.left);
    const int h = static_cast<int>(kTank.top - kTank.bottom);
    auto& fish = m_fish[kind];
    // Shrinking destroys the fish at the end of the array; the survivors keep their indices.
    if (count < static_cast<int>(fish.size())) fish.resize(static_cast<size_t>(count));
    // New fish are built at the end in index order; their constructors draw
    // before any of the placement draws below. A kind whose class is not
    // built has no fish to make.
    while (static_cast<int>(fish.size()) < count) {
        std::unique_ptr<CFishBase> made = Create(kind);
        // If a fish cannot be made, growing stops early, so the count can end below the one asked
        // for.
        if (!made) break;
        fish.push_back(std::move(made));
    }
    for (auto& f : fish) {
        // Every fish takes exactly ten draws whether or not it is moved, and only the third and
        // fourth are used. This keeps the random stream's position the same for a given number of
        // fish.
        rt_rand();
        rt_rand();
        // The third draw picks a floor-grid row for x; the fourth picks a height above the tank
        // bottom.
        const int row = rt_rand() % w;
        const int height = rt_rand() % h;
        rt_rand();
        rt_rand();
        rt_rand();
        rt_rand();
        rt_rand();
        rt_rand();
        // Only a fish still at x == 0, such as a newly made one, is moved; fish already placed
        // keep their position but still use up their draws.
        if (f->m_fPosX == 0.0f) {
            f->m_fPosX = g_floorGrid[row][20].x;
            // The player's fish always starts at y -30.5; other kinds start at the drawn height
            // above the tank bottom.
            f->m_fPosY = kind == kPlayerKind ? -30.5f : height + kTank.bottom;
            f->m_fPosZ = -75.0f;
        }
        if (kind == kPlayerKind) f->SetSwimRange(-50.0f, 50.0f, 3.0f, -30.5f, -75.0f, -75.0f);
        else f->SetSwimRange(-50.0f, 50.0f, 3.0f, -22.0f, -75.0f, -75.0f);
    }
    // Compares against the count taken before resizing, so a failed grow that leaves the count
    // unchanged reports no change.
    return Count(kind) != before;
}

void CFishPopulation::SetCount(int kind, int count)
{
    if (!IsKind(kind)) return;
    // Observers are told only when SizeAndPlace reports that the count moved.
    if (SizeAndPlace(kind, count)) Tell();
}

void CFishPopulation::SetCounts(std::span<const int> counts)
{
    const int given = static_cast<int>(std::min(counts.size(), static_cast<size_t>(kFishKindsUsed)));
    // Entries past kFishKindsUsed are ignored and kinds past the end of counts are left as they
    // are. A kind is resized only when its clamped request differs from its count, so unchanged
    // kinds take no random draws here.
    for (int k = 0; k < given; ++k)
        if (std::clamp(counts[k], 0, kMaxCount) != Count(k)) SizeAndPlace(k, counts[k]);
    // Told even when nothing changed: a dialog's save puts a hand-edited
    // "Fish Number" right.
    Tell();
}

void CFishPopulation::SetAll(std::span<const int> counts)
{
    // Unlike SetCounts, every kind is resized and re-placed even at its current count, so each
    // fish of every kind uses its ten draws.
    for (int k = 0; k < kFishKindsUsed; ++k)
        SizeAndPlace(k, k < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(k)] : Count(k));
    Tell();
}

}  // namespace pelagora::game
