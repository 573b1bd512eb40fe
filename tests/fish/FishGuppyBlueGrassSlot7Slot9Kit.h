#pragma once
// What the tests of FishGuppyBlueGrassSlot7Slot9_test.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish/FishGuppyBlueGrass.h"
#include "fish/FishSlot7.h"
#include "fish/FishSlot9.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

namespace {

struct ModelOf {
    const char* name;
    int parts;
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    PartArrayLengths (*lengths)(int);
};

const ModelOf kGuppy{"guppy", CFishGuppyBlueGrass::kPartCount, &CFishGuppyBlueGrass::Mesh, &CFishGuppyBlueGrass::Spec,
                     &CFishGuppyBlueGrass::Lengths};
const ModelOf kSlot7{"slot7", CFishSlot7::kPartCount, &CFishSlot7::Mesh, &CFishSlot7::Spec, &CFishSlot7::Lengths};
const ModelOf kSlot9{"slot9", CFishSlot9::kPartCount, &CFishSlot9::Mesh, &CFishSlot9::Spec, &CFishSlot9::Lengths};
const ModelOf* const kModels[] = {&kGuppy, &kSlot7, &kSlot9};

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
