#pragma once
#include "fish/FishWithoutSlot.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// A fish class that no species slot uses (never constructed by the game).
class CFishUnused10 : public CFishWithoutSlot {
public:
    CFishUnused10();
};

}  // namespace pelagora::fish
