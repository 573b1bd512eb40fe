#pragma once
// What the tests of  share with the tests of each of its species.

#include "fish/FishBase.h"
#include "glrec/GlRecorder.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

// Small helpers the species tests share.

// A fish of class F with its per-frame arrays in reach.
template <class F>
struct Probe : F {
    using F::Animate;
};

// A fish of class F facing heading 0 or 180 (its first construction draw
// scripted, the other draws 0) with the array sizing's swim range; the
// random sequence starts afresh afterwards.
template <class F>
Probe<F> MadeFacing(int heading, int constructionDraws)
{
    CRuntimeRand::Reset();
    std::vector<int> script(static_cast<size_t>(constructionDraws), 0);
    script[0] = heading == 180 ? 0 : 1;
    CRuntimeRand::Script(script);
    Probe<F> fish;
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    CRuntimeRand::Reset();
    return fish;
}

// Draws the fish for some frames where it stands, away from the walls.
inline void DrawInPlace(CFishBase& fish, int frames)
{
    for (int i = 0; i < frames; ++i) {
        fish.m_fPosX = 0.0f;
        fish.Draw(0);
    }
}

// A fish of class F in the 4th frame of a turn from 0 to 180, when segment 0
// stands at 45 and the segments behind it lag back toward 0; that frame's
// Draw is what the recorder holds.
template <class F>
Probe<F> RecordedMidTurn(int constructionDraws)
{
    Probe<F> fish = MadeFacing<F>(0, constructionDraws);
    fish.Turn(180.0f, 0, 8);
    DrawInPlace(fish, 3);
    CGlRecorder::ClearRecording();
    fish.Draw(0);
    return fish;
}

inline const PartVertex& TableAt(const PartMesh& m, int row, int col) { return m.table[row * m.cols + col]; }
