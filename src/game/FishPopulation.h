#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "fish/FishBase.h"
#include "game/SpeciesSlots.h"
#include "settings/KindCounts.h"
#include "game/Namespace.h"

namespace pelagora::game {

// Every fish of the 24 species slots and of the player's fish kind (24). A
// kind's count is the size of its array: SetCount, SetCounts and SetAll are
// the only ways it changes, each holds it to 0..50 and sizes the array at
// once, and then the observers are told once.
class CFishPopulation : public IKindCounts {
public:
    using Factory = std::function<std::unique_ptr<CFishBase>(int kind)>;

    CFishPopulation() = default;
    CFishPopulation(const CFishPopulation&) = delete;
    CFishPopulation& operator=(const CFishPopulation&) = delete;

    // Makes the fish of a kind; by default (null) the species table's class.
    void SetFactory(Factory factory) { m_factory = std::move(factory); }
    void AddObserver(IFishCountsObserver* observer);
    void RemoveObserver(IFishCountsObserver* observer);

    int Count(int kind) const override;
    // The kinds whose count differs, in kind order, sized as SetCount sizes
    // them; the observers are told even when no count changed.
    void SetCounts(std::span<const int> counts) override;
    // Sizes a kind's array, making its new fish, and places every fish of
    // it, the old ones too: ten draws each, even at the same count. The
    // observers are told only when the count changed.
    void SetCount(int kind, int count);
    // A level's population: every kind sized and placed as SetCount does (a
    // kind past the end of counts at the count it has); the observers are
    // told even when no count changed.
    void SetAll(std::span<const int> counts);

    // Fish index of a kind, null when the array holds no such fish.
    CFishBase* At(int kind, int index) const;

private:
    // False when the count did not change.
    bool SizeAndPlace(int kind, int count);
    std::unique_ptr<CFishBase> Create(int kind) const;
    void Tell() const;

    std::vector<std::unique_ptr<CFishBase>> m_fish[kFishKindsUsed];
    Factory m_factory;
    std::vector<IFishCountsObserver*> m_observers;
};

}  // namespace pelagora::game
