/*
 * Gathers the three species' mesh accessors into one table, so tests can walk every part of each
 * model, find a part by its name and compare vertices field by field. Each ModelOf row holds
 * function pointers into one species class. kModels lists them as amago, angelfish, sockeyesalmon,
 * so the tests' model indexes 0, 1 and 2 pick those models.
 */
#pragma once
// What the tests of FishAmagoAngelfishSockeyeSalmon_test.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fish/FishAmago.h"
#include "fish/FishAngelfish.h"
#include "fish/FishSockeyeSalmon.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::platform;

namespace {

struct ModelOf {
    const char* name;
    int (*count)();
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    PartArrayLengths (*lengths)(int);
};

const ModelOf kModels[] = {
    {"amago", &CFishAmago::MeshCount, &CFishAmago::Mesh, &CFishAmago::Spec, &CFishAmago::Lengths},
    {"angelfish", &CFishAngelfish::MeshCount, &CFishAngelfish::Mesh, &CFishAngelfish::Spec, &CFishAngelfish::Lengths},
    {"sockeyesalmon", &CFishSockeyeSalmon::MeshCount, &CFishSockeyeSalmon::Mesh, &CFishSockeyeSalmon::Spec, &CFishSockeyeSalmon::Lengths},
};

// Scans the parts in index order and returns the first whose name matches, or nullptr when none
// does; callers that dereference the result straight away rely on the name existing.
inline const PartMesh* Named(const ModelOf& m, const std::string& name)
{
    for (int i = 0; i < m.count(); ++i)
        if (name == m.mesh(i).name) return &m.mesh(i);
    return nullptr;
}

// Row-major lookup with no bounds check: on a grid of 6 columns, (1, 2) reads entry 8.
inline const PartVertex& At(const PartMesh& mesh, int r, int k) { return mesh.table[r * mesh.cols + k]; }

inline void ExpectVertex(const PartVertex& v, const PartVertex& e, const std::string& where)
{
    // Components are compared in this order, so a failure's index 0-2 is position, 3-5 normal and
    // 6-7 texture coordinate.
    const float got[8] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t};
    const float want[8] = {e.x, e.y, e.z, e.nx, e.ny, e.nz, e.s, e.t};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << where << " component " << i;
}

} // namespace
