#pragma once
#include <span>
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// A species' parts as built once: their descriptions, the tables generated
// from them and the meshes that draw those tables. A species derives its
// model from this and fills it in its constructor.
template <int N>
struct PartModel {
    MeshSpec specs[N];
    std::vector<PartVertex> tables[N];
    PartMesh meshes[N];

    // Part i draws tables[i] over the grid of specs[i] by these rules.
    PartMesh& SetMesh(int i, const FrameRule& frame, std::span<const DispRule> disps, Mirror mirror)
    {
        PartMesh& m = meshes[i];
        m.name = specs[i].name;
        m.rows = specs[i].rows;
        m.cols = specs[i].cols;
        m.table = tables[i].data();
        m.frame = frame;
        m.disps = disps.data();
        m.dispCount = static_cast<int>(disps.size());
        m.mirror = mirror;
        return m;
    }
};

// A species' model, built on first use and kept for the program's life.
template <class Model>
const Model& BuiltOnce()
{
    static const Model model;
    return model;
}

}  // namespace pelagora::geometry
