#pragma once
#include <set>
#include "platform/Namespace.h"

namespace pelagora::platform {

// Which keys are held, kept from the key events the program sees, for code
// that asks for a key's state at a given moment rather than for its events.
class CKeyStateTable {
public:
    static void SetDown(int keyCode, bool down);
    static bool IsDown(int keyCode);
    // Keys released while another program had the focus never report their release.
    static void Clear();

private:
    static std::set<int>& Keys();
};

}  // namespace pelagora::platform
