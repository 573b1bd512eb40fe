#pragma once
#include "fish/FishBase.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"

// The angelfish of slot 3: a tall, flat fish whose body outline carries its
// high back and belly fins, drawn from eight parts (body, two jaws, paired
// pectoral fins, tail fin and two twitching eyes). Its Draw sets the colour.
class CFishAngel : public CFishBase {
public:
    CFishAngel();

    static int MeshCount();
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    static PartArrayLengths Lengths(int i);

    float m_fSpareValue = 0.0f;  // set at construction; nothing reads it
    FishWave m_tailWave;
    FishWave m_mouth;   // the mouth timer (FlipJaws)
    FishWave m_mouth2;  // the lower jaw's step (SpreadJaws)
    FishWave m_pectoralWave;
    FishWave m_caudalWave;

protected:
    void Animate(FishFrame& f) override;
    void DrawParts(const FishFrame& f) override;
    // The tint: white unless the red tint is on (nothing turns it on).
    void OnFramePushed() override;
};
