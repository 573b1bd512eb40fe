#pragma once
#include "fish/FishModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The family of the fish whose jaws never move (the ranchu, the sunfish, the
// whale, the red betta): no jaw record, no mouth timer; the species takes its
// own construction draws.
class CFishJawless : public CFishModel {
public:
    // No jaw to open or shut: the values stay as they are.
    void FlipFins(float* /*values*/, int /*n*/) override {}
    void SpreadFins(float* /*values*/, int /*n*/) override {}

protected:
    // The heading's draw; the fin records start as described.
    explicit CFishJawless(const FishDescription& description) : CFishModel(description) { StartRecords(); }
};

}  // namespace pelagora::fish
