#pragma once
#include "plants/Namespace.h"

namespace pelagora::plants {

// The counters every swaying plant steps its motion with. A plant keeps its
// own count, phase and bend (some share them across the class) and makes its
// own values from them.

// The phase moves on by step on every (hold + 2)th call, counted in count;
// past 2 pi it starts again at 0.
inline void StepPlantPhase(int& count, float& phase, float step, int hold = 1)
{
    if (count++ > hold) {
        phase += step;
        count = 0;
    }
    if (phase > 6.283185f) phase = 0.0f;
}

// On every third call the bend moves one step the way it is heading, and
// turns round where it passes +limit or -limit (stopping there).
template <class Flag>
void StepPlantBend(int& count, float& bend, Flag& up, float step, float limit)
{
    if (count++ > 1) {
        count = 0;
        if (up) {
            bend += step;
            if (bend > limit) {
                up = false;
                bend = limit;
            }
        }
        if (!up) {
            bend -= step;
            if (bend < -limit) {
                up = true;
                bend = -limit;
            }
        }
    }
}

}  // namespace pelagora::plants
