#pragma once
#include <string>
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// The lengths of the value arrays a part is drawn with (0: not given).
struct PartArrayLengths {
    int seg = 0, tail = 0, wave = 0;
};

// Checks a table (and, when given, the mesh drawing it) against its
// description. Returns the faults found, empty when the table fits.
std::vector<std::string> ValidatePartTable(const MeshSpec& spec, const PartVertex* table, int count,
                                           const PartMesh* mesh = nullptr, const PartArrayLengths& lengths = {});

}  // namespace pelagora::geometry
