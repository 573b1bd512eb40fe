#pragma once
#include "platform/Namespace.h"

namespace pelagora::platform {

// The music volume's start value from the application's own profile.
class CVolumeSetting {
public:
    virtual ~CVolumeSetting() = default;
    // Section "Settings", entry "Volume", 1000 when absent.
    int GetVolume() const;
};

}  // namespace pelagora::platform
