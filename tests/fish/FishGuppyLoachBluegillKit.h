#pragma once
// What the tests of FishGuppyLoachBluegill_test.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish/FishGuppy.h"
#include "fish/FishLoach.h"
#include "fish/FishBluegill.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

namespace {

struct ModelOf {
    const char* name;
    int parts;
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    PartArrayLengths (*lengths)(int);
};

const ModelOf kGuppy{"guppy", CFishGuppy::kPartCount, &CFishGuppy::Mesh, &CFishGuppy::Spec,
                     &CFishGuppy::Lengths};
const ModelOf kLoach{"loach", CFishLoach::kPartCount, &CFishLoach::Mesh, &CFishLoach::Spec, &CFishLoach::Lengths};
const ModelOf kBluegill{"bluegill", CFishBluegill::kPartCount, &CFishBluegill::Mesh, &CFishBluegill::Spec, &CFishBluegill::Lengths};
const ModelOf* const kModels[] = {&kGuppy, &kLoach, &kBluegill};

// A fish built with the given construction draws, in the swim range of the fish arrays.
template <class Fish>
inline std::unique_ptr<Fish> Built(std::vector<int> draws)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script(std::move(draws));
    auto fish = std::make_unique<Fish>();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    return fish;
}

} // namespace
