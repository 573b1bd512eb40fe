#pragma once
#include "fish/FishOneMouth.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The amago of slot 23: a slender trout of thirteen parts (bending body, two
// jaws, dorsal and adipose fins, paired pectoral and pelvic fins, anal fin,
// forked tail and two twitching eyes).
class CFishAmago : public CFishOneMouth {
public:
    CFishAmago();

    // The parts in drawing order, their descriptions and the lengths of the
    // arrays Draw gives them.
    static int MeshCount();
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    static PartArrayLengths Lengths(int i);
};

}  // namespace pelagora::fish
