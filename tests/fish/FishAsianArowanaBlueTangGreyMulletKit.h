#pragma once
// What the tests of FishAsianArowanaBlueTangGreyMullet_test.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "fish/FishAsianArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishGreyMullet.h"
#include "fish/FishSpare.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

// Outside the unnamed namespace: every file of the suite must name one fixture type.
class FishAsianArowanaBlueTangGreyMullet : public ::testing::Test {
protected:
    void SetUp() override { CRuntimeRand::Reset(); }
    void TearDown() override { CRuntimeRand::Reset(); }
};

namespace {

// One species as the tests see it.
struct Species {
    const char* name;
    int partCount;
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    PartArrayLengths (*lengths)(int);
};
const Species kSpecies[] = {
    {"arowana", CFishAsianArowana::kPartCount, &CFishAsianArowana::Mesh, &CFishAsianArowana::Spec,
     &CFishAsianArowana::Lengths},
    {"blue tang", CFishBlueTang::kPartCount, &CFishBlueTang::Mesh, &CFishBlueTang::Spec, &CFishBlueTang::Lengths},
    {"greymullet", CFishGreyMullet::kPartCount, &CFishGreyMullet::Mesh, &CFishGreyMullet::Spec, &CFishGreyMullet::Lengths},
};

// The lowest and highest x, y and z of a table.
inline void Extents(const PartMesh& m, float lo[3], float hi[3])
{
    for (int i = 0; i < 3; ++i) lo[i] = 1e9f, hi[i] = -1e9f;
    for (int p = 0; p < m.rows * m.cols; ++p) {
        const float v[3] = {m.table[p].x, m.table[p].y, m.table[p].z};
        for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
    }
}

inline PartInputs Inputs(const float* seg, const float* tail, const float* wave, float size)
{
    PartInputs in;
    in.seg = seg;
    in.tail = tail;
    in.wave = wave;
    in.size = size;
    return in;
}

} // namespace
