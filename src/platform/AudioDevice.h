#pragma once
#include "platform/Namespace.h"

namespace pelagora::platform {

// The one audio device of the process, shared by the effect sound (mixer
// channel 0, reserved) and the user's music (the mixer's music stream).
// Opened on first use; without a device every sound is silence.
class CAudioDevice {
public:
    static constexpr int kEffectChannel = 0;
    // True when the device is open (opening it now if it never was).
    static bool Open();
    static bool IsOpen();
    // Halts everything and closes the device (at the end of the process).
    static void Close();
};

}  // namespace pelagora::platform
