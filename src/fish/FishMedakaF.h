#pragma once
#include "fish/FishBase.h"
#include "geometry/MeshSpec.h"

// The medaka of species slot 18, a prey fish: a small slender body with a flat
// back, a snout of a top and a bottom piece that part and close, a short
// dorsal fin far back, paired pectoral and pelvic fins, a long anal fin under
// the rear half, a caudal fin and two large eyes.
class CFishMedakaF : public CFishBase {
public:
    CFishMedakaF();

    static constexpr int kSegments = 15;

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
