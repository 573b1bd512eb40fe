#pragma once
#include <string>
#include "game/Namespace.h"

namespace pelagora::game {

// The game-time text "Time:  HH:MM:SS" for whole seconds since the start;
// hours of 100 or more keep all their digits.
std::string FormatGameTime(unsigned seconds);

}  // namespace pelagora::game
