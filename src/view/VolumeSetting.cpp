/*
 * Reads the stored playback volume from the profile's "Settings" section.
 */
#include "view/VolumeSetting.h"

#include "platform/RegistryProfile.h"

// 1000 is the default used when no "Volume" value is stored.
int CVolumeSetting::GetVolume() const { return GetProfileInt("Settings", "Volume", 1000); }
