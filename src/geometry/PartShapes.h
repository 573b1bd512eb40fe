#pragma once
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/PartTableTools.h"

// A snout half that closes a body's front: column 0 repeats the given points of
// the body's first column (top to bottom as given), the last column lies on
// the tip points, and the columns between blend from one to the other (the
// side coordinate shrinking by the power 'round' of the blend, so that the
// snout stays full). Texture by side projection into the description's region
// (or by 'tex' when given).
std::vector<PartVertex> SnoutTable(const MeshSpec& spec, const std::vector<PartVertex>& base,
                                   const std::vector<PartVertex>& tips, float round, const TexAt& tex = {});
