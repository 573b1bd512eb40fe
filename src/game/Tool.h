#pragma once
#include "game/Namespace.h"

namespace pelagora::game {

// The tools of the view. A tool is the id of the command that chose it, and a
// command without a meaning of its own still becomes the tool, so the view
// keeps the tool as an int; these are the ids that mean something.
enum Tool : int {
    kToolTouch = 1035,         // the fish under the cursor is touched
    kToolFeed = 1036,          // food drops at the tank point under the cursor
    kToolGrow = 1037,          // the fish under the cursor grows
    kToolShrink = 1038,        // the fish under the cursor shrinks
    kToolMissingCursor = 1039, // nothing; its cursor is not among the program's
    kToolHiddenCursor = 1043,  // nothing; the cursor is hidden
    kToolCamera = 1044,        // nothing
    kToolRipple = 1045,        // each press adds a ripple drop
    kToolPickPoint = 1046,     // the tank point under the cursor is found, and not used
    kToolGame = 1047,          // the game: the player's fish follows the mouse
    kToolZoomIn = 1048,        // while pressed, the camera moves toward the fish
    kToolZoomOut = 1049,       // while pressed, the camera moves back
};

}  // namespace pelagora::game
