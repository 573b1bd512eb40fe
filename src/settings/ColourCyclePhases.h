#pragma once
#include "settings/Namespace.h"

namespace pelagora::settings {

// The colour cycles' phases as the settings file keeps them ("FRONT ... ROT",
// "BACK ... ROT"): the aquarium dialog reads them from the file when it opens
// and writes them with its section, and the scene brings them up to its
// running phase whenever a cycle advances. They are not the scene's running
// phase: that starts from the record's lockForeRot/lockBackRot when a cycle
// first shows and the dialog never moves it, so reading the file here makes
// no colour jump.
struct KeptCyclePhases {
    float front = 0.0f;
    float back = 0.0f;
};

}  // namespace pelagora::settings
