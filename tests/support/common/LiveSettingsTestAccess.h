#pragma once
#include "settings/AquariumSettings.h"

using namespace pelagora::settings;

// Tests set the live record as a case needs it, out of range values
// included, which the owner's own ways would clamp.
struct LiveSettingsTestAccess {
    static AquariumSettings& Record(CLiveSettings& live) { return live.m_record; }
};
