#pragma once
#include "fish/FishBase.h"
#include "geometry/MeshSpec.h"

// The turquoise discus of species slot 1, a prey fish: a tall, flat, round
// body that bends only as it turns, small lips that open and close, a fringe
// of dorsal and anal fins in two pieces each, paired pectoral and pelvic fins,
// a fan tail and two eyes that jiggle.
class CFishTurquoiseDiscus : public CFishBase {
public:
    CFishTurquoiseDiscus();

    static constexpr int kSegments = 14;

    // The fourteen meshes in drawing order; each pair and the eyes share one table.
    enum MeshIndex {
        kBody, kLowerLip, kUpperLip, kDorsalFront, kDorsalRear, kPectoralLeft, kPectoralRight, kPelvicLeft,
        kPelvicRight, kAnalFront, kAnalRear, kTailFin, kEyeLeft, kEyeRight, kMeshCount
    };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);

    // The wave operations of Draw, each filling n values and advancing its record.
    void StepTailWave(float* values, int n);  // from segment 13: all 0 for the 14 segments
    void SpreadFins(float* values, int n);    // the lower lip: 4a, 3a, 2a, a
    void FlipFins(float* values, int n);      // the upper lip, alike; opens or shuts every 22nd call
    void StepWave1(float* values, int n);
    void StepWave2(float* values, int n);
    void StepWave3(float* values, int n);     // every 4th call
    void StepWave4(float* values, int n);     // a ramp of i x 0.01
    void StepWave5(float* values, int n);
    void StepWave6(float* values, int n);
    void StepWave7(float* values, int n);

    FishWave m_tailWave, m_finWave, m_finWave2, m_wave1, m_wave2, m_wave3, m_wave4, m_wave5, m_wave6, m_wave7;

protected:
    void Animate(FishFrame& f) override;
    void DrawParts(const FishFrame& f) override;
};
