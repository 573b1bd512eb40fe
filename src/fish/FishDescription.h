#pragma once
#include <span>

#include "fish/FishClassInfo.h"
#include "fish/FishWaves.h"
#include "geometry/PartMesh.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// One step of a fish's Animate. A species lists its steps in the order its
// records advance and its timers draw: that order is behaviour.
struct FishStep {
    enum Op : unsigned char {
        TimedJaw,  // the jaw ramp, then the mouth timer (FlipFins)
        Jaw,       // the jaw ramp alone (SpreadFins)
        Heading,   // the segment angles follow the heading, into seg
        Body,      // the body wave, into tail
        Fin,       // fin wave record `record`, into wave[array]
        Jitter,
        Own,       // the species' own step (CFishModel::OwnStep), `record` telling which
        HeadingAtOnce,  // every segment takes the heading at once, into seg
    };
    Op op;
    int array = -1;  // the frame's wave array the step fills (the jaws and Fin)
    int n = 0;       // how many values it fills
    int record = 0;  // Fin: which fin wave record, 0 for the first
};

class CFishModel;

// A fin wave record as constructed, and the shape of its steps. The record
// is the model's numbered one (m_wave1 for the first) unless named: a family
// that names its records gives them with NamedRecord.
struct FishFinWave {
    FishWave start;
    SineShape shape;
    FishWave CFishModel::*record = nullptr;
};

// A record of a family on the model, as the model reaches it.
template <class Family>
constexpr FishWave CFishModel::*NamedRecord(FishWave Family::*record)
{
    return static_cast<FishWave CFishModel::*>(record);
}

// The jaws of a family that takes them from the description: one ramp opens
// and shuts the mouth on the timer (FlipFins), the other follows
// (SpreadFins). A fish with one mouth record gives it the timed step.
struct FishJaws {
    JawShape timed;
    float timedStep = 0.0f;   // the timed jaw's record amp
    MouthTimer timer;
    JawShape spread;
    float spreadStep = 0.0f;  // the other jaw's record amp
    bool spreadFromTimed = false;  // the other jaw reads the timed jaw's record
    // One mouth record: a second one seeded after it (amp: spreadStep), and
    // whether the other jaw reads that one.
    bool secondRecord = false;
    bool spreadFromSecond = false;
};

// What a mesh reads as its segment angles and its sway, when not the frame's:
// a wave array the species' own step fills (-1: the frame's).
struct FishPartInputs {
    int seg = -1;
    int tail = -1;
};

// A species as the shared model runs it: its constants, its body wave, its
// fin waves, its ordered steps and its parts. The parts' meshes are built on
// first use; waveOf names the frame's wave array each mesh reads (-1: none).
struct FishDescription {
    const FishClassInfo& info;
    TailShape bodyShape;
    FishWave bodyWave;
    std::span<const FishFinWave> fins;
    std::span<const FishStep> steps;
    const PartMesh* (*meshes)();
    std::span<const int> waveOf;
    FishJaws jaws{};
    // The order the meshes are drawn in, when not each once from the first.
    std::span<const int> order{};
    // Per mesh, when some read other angles or sway than the frame's.
    std::span<const FishPartInputs> inputs{};
};

// The lengths of the arrays a part reads: those the heading and body steps
// fill, and the most values a step fills into its wave array (0 for a part
// that reads none).
PartArrayLengths DescribedLengths(const FishDescription& d, int part);

}  // namespace pelagora::fish
