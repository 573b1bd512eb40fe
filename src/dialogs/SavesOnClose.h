#pragma once
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// A window whose close writes what the user set in it. A stop of the program
// ends it without a close, so the stop writes the same first.
class ISavesOnClose {
public:
    // Writes what closing the window would write; the window stays as it is.
    virtual void SaveAsOnClose() = 0;

protected:
    ~ISavesOnClose() = default;
};

// SaveAsOnClose of every top-level window on the screen that saves on close.
void SaveOpenWindows();

}  // namespace pelagora::dialogs
