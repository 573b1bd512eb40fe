#pragma once
#include "fish/FishWithoutSlot.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// A fish class that no species slot uses (never constructed by the game).
class CFishUnused9 : public CFishWithoutSlot {
public:
    CFishUnused9();
};

}  // namespace pelagora::fish
