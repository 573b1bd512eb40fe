#include "platform/VolumeSetting.h"

#include <algorithm>

#include "platform/RegistryProfile.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

int CVolumeSetting::GetVolume() const
{
    // The profile is the user's file: anything outside the volume's range is clamped.
    return std::clamp(GetProfileInt("Settings", "Volume", 1000), 0, 65535);
}

}  // namespace pelagora::platform
