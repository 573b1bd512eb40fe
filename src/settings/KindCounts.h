#pragma once
#include <span>
#include "settings/Namespace.h"

namespace pelagora::settings {

// Counts per kind that a settings grid shows and changes: the fish of each
// species slot (the game's population) or the plants of each kind (the live
// settings). Whoever holds the counts hands this to the dialogs.
class IKindCounts {
public:
    virtual ~IKindCounts() = default;
    virtual int Count(int kind) const = 0;
    // The kinds' counts at once, from kind 0 in order, each held to 0..50; a
    // kind whose count changed takes its new count at once. Kinds past the
    // end of counts, and counts past the last kind, are left alone.
    virtual void SetCounts(std::span<const int> counts) = 0;
};

// Told once each time the fish counts are set.
class IFishCountsObserver {
public:
    virtual ~IFishCountsObserver() = default;
    virtual void OnFishCountsChanged(const IKindCounts& counts) = 0;
};

// Keeps section "Fish Number" of the settings file in step with the fish
// counts: keys "Fish0".."Fish24", written as one section.
class CFishNumberFile : public IFishCountsObserver {
public:
    void OnFishCountsChanged(const IKindCounts& counts) override;
};

// The one writer of section "Fish Number": keys "Fish0".."Fish<n-1>" in one
// write; nothing, and no box, without a settings folder.
void WriteFishNumberSection(const int* counts, int n);

}  // namespace pelagora::settings
