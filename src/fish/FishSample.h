#pragma once
#include "fish/FishOneMouth.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// A fish made from descriptions only: the review model of the fish viewer and
// the tests, built the way a species is (class constants, wave records, mesh
// descriptions, a Draw body of wave calls). It has no species slot.
class CFishSample : public CFishOneMouth {
public:
    CFishSample();

    // The meshes in drawing order and their descriptions (for the validator).
    static int MeshCount();
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
};

}  // namespace pelagora::fish
