#pragma once
#include <cstdint>

#include "fish/FishBase.h"
#include "fish/FishSnouted.h"
#include "geometry/MeshSpec.h"

// What sets one fish built on the shell conventions apart: the lengths of its
// arrays, its tail wave and which array each of its meshes reads.
struct ShellModelLayout {
    int spreadCount, flipCount; // the snout's two ramps
    TailShape tail;
    int waveCount; // fin waves 1 to waveCount
    int waveLengths[5];
    int meshCount;
    const PartMesh& (*mesh)(int);
    const int8_t* meshArray; // per mesh: kNoArray, kSpreadArray, kFlipArray or kWaveArray + k - 1 (wave k)
};

// A fish of the slender species: a tail wave, one fin record whose ramps open
// and close the snout (the spread ramp, then the flip ramp that may turn the
// fins), and up to five fin waves. Draw fills them in that order, then draws
// the meshes in order, each with the array it reads.
class CFishShellModel : public CFishBase {
public:
    static constexpr int8_t kNoArray = -1, kSpreadArray = 0, kFlipArray = 1, kWaveArray = 2;

    FishWave m_tailWave;
    FishWave m_finWave; // counter: the snout's timer; amp: its spread per column
    FishWave m_wave1, m_wave2, m_wave3, m_wave4, m_wave5;

    // Length of the array mesh i of a layout reads (0: none).
    static int ArrayLength(const ShellModelLayout& layout, int mesh);

protected:
    // Takes the four draws of construction: the heading, the fin record's
    // counter and two whose values nothing keeps. The class sets its records.
    CFishShellModel(const FishClassInfo& info, const ShellModelLayout& layout);

    void Animate(FishFrame& f) override;
    void DrawParts(const FishFrame& f) override;
    // The snout's ramps over the first n values of each array.
    void StepSnout(FishFrame& f, int spreadCount, int flipCount);

private:
    const ShellModelLayout* m_layout;
};
