#pragma once
#include "fish/FishBase.h"
#include "geometry/MeshSpec.h"

// The pale chub of species slot 12, a prey fish: a slender, high-backed body
// with a pointed snout of a top and a bottom piece that part and close, a tall
// dorsal fin, paired pectoral and pelvic fins, a large anal fin of long rays
// under the rear half, a forked caudal fin and two eyes.
class CFishOikawa : public CFishBase {
public:
    CFishOikawa();

    static constexpr int kSegments = 18;

    enum MeshIndex {
        kBody, kSnoutTop, kSnoutBottom, kDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kCaudalFin, kEyes, kMeshCount
    };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);

    FishWave m_tailWave;
    FishWave m_finWave;  // counter: the snout's timer; amp: its spread per column
    FishWave m_wave1, m_wave2, m_wave3, m_wave4, m_wave5;

protected:
    void Animate(FishFrame& f) override;
    void DrawParts(const FishFrame& f) override;
};
