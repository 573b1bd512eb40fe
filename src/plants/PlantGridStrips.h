#pragma once
#include "plants/PlantGrid.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Rows firstRow to endRow of a grid through the part frame, strip by strip,
// for meshes that treat a strip's two rows differently: 'place' gets (strip,
// row, column, vertex), the strip being the index of its lower row.
template <class Place>
void EmitPlantGridStrips(CPartFrame& frame, const PlantGrid& g, int firstRow, int endRow, Place place)
{
    for (int strip = firstRow; strip < endRow; ++strip)
        EmitPlantGridRows(
            g, strip, strip + 1, [&](int row, int col, PartVertex& v) { place(strip, row, col, v); },
            [&frame](const PartVertex& v) { frame.EmitPartVertex(v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t); });
}

}  // namespace pelagora::plants
