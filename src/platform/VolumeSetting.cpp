#include "platform/VolumeSetting.h"

#include <algorithm>

#include "platform/RegistryProfile.h"

int CVolumeSetting::GetVolume() const
{
    // The profile is the user's file: anything outside the volume's range is clamped.
    return std::clamp(GetProfileInt("Settings", "Volume", 1000), 0, 65535);
}
