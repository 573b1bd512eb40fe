#pragma once
#include "fish/FishOneMouth.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The angelfish of slot 3: a tall, flat fish whose body outline carries its
// high back and belly fins, drawn from eight parts (body, two jaws, paired
// pectoral fins, tail fin and two twitching eyes). Its Draw sets the colour.
class CFishAngelfish : public CFishOneMouth {
public:
    CFishAngelfish();

    static int MeshCount();
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    static PartArrayLengths Lengths(int i);

    float m_fSpareValue = 0.0f;  // set at construction; nothing reads it

protected:
    // The tint: white unless the red tint is on (nothing turns it on).
    void OnFramePushed() override;
};

}  // namespace pelagora::fish
