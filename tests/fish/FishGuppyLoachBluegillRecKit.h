#pragma once
// What the tests of FishGuppyLoachBluegill_rectest.cpp share with the tests of each of its species.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fish/FishGuppy.h"
#include "fish/FishLoach.h"
#include "fish/FishBluegill.h"
#include "fish/FishSpecies.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

using FishGuppyLoachBluegillRec = RecorderTest;

namespace {

// A fish of the named species built with the given construction draws, in the
// swim range of the fish arrays, away from the walls.
inline std::unique_ptr<CFishBase> Built(const char* name, std::vector<int> draws)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script(std::move(draws));
    std::unique_ptr<CFishBase> fish = FindFishSpecies(name)->create();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    CRuntimeRand::Reset();
    return fish;
}

} // namespace
