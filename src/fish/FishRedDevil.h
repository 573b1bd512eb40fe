#pragma once
#include "fish/FishBase.h"
#include "geometry/MeshSpec.h"

// The red devil cichlid of species slot 4, a prey fish: a deep body with a
// hump on the forehead, thick lips that open and close, a long dorsal and an
// anal fin whose rear tips trail over the tail, fan-shaped pectoral and tail
// fins, long pelvic fins and two eyes that jiggle.
class CFishRedDevil : public CFishBase {
public:
    CFishRedDevil();

    static constexpr int kSegments = 18;

    // The twelve meshes in drawing order; each pair of fins and the eyes share one table.
    enum MeshIndex {
        kBody, kLowerJaw, kUpperJaw, kDorsalFin, kPectoralLeft, kPectoralRight, kPelvicLeft, kPelvicRight,
        kAnalFin, kTailFin, kEyeLeft, kEyeRight, kMeshCount
    };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);

    // The wave operations of Draw, each filling n values and advancing its record.
    void StepTailWave(float* values, int n);
    void SpreadFins(float* values, int n);  // the lower jaw: 0, 3a, 2a, a
    void FlipFins(float* values, int n);    // the upper jaw: 0, a, 2a; opens or shuts every 22nd call
    void StepWave1(float* values, int n);
    void StepWave2(float* values, int n);   // every 4th call
    void StepWave3(float* values, int n);   // a ramp of i x 0.01
    void StepWave4(float* values, int n);
    void StepWave5(float* values, int n);

    FishWave m_tailWave, m_finWave, m_finWave2, m_wave1, m_wave2, m_wave3, m_wave4, m_wave5;

protected:
    void Animate(FishFrame& f) override;
    void DrawParts(const FishFrame& f) override;
};
