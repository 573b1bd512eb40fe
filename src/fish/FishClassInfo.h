#pragma once
#include "fish/Namespace.h"

namespace pelagora::fish {

// The constants that set one fish class apart in the common model: a species
// fills one of these and hands it to CFishBase.
struct FishClassInfo {
    int size = 4;               // 9 for the predators
    float speed = 0.21f;
    float targetPitch = 0.0f;
    int segments = 15;          // N of the heading follower
    int leadingDraws = 0;       // draws taken (and dropped) before the heading's
    bool drawHeading = true;    // the first draw picks heading 0 or 180
    bool pitchFrame = true;     // Draw eases and applies the pitch (one class leaves it out)
    bool clearsWallHitInSetSwimRange = false;
    bool hasJitter = false;
    float jitterLimit = 0.008f;
    float jitterStep = 0.002f;

    // InitBoundingBox seeds (model units of a size-1 fish).
    float boxExtent[3] = {1.0f, 0.34605f, 0.2778f};
    float box[6] = {0.5f, -0.5f, 0.1389f, -0.1389f, 0.173025f, -0.173025f};
    float boxOuter[6] = {-0.173025f, 0, 0, 0, 0, 0};
    int boxOuterSeeds = 1;      // how many of boxOuter InitBoundingBox stores
    float headPoint[3] = {0.5f, -0.00025f, -0.0117898f};
    float tailPoint[3] = {-0.5f, 0.0f, -0.0176491f};
    float sidePoints[2][3] = {{-0.0763215f, 0.1389f, -0.0055011f}, {-0.0763215f, -0.1389f, -0.0055011f}};

    // Heading follower variant: degrees per step; the slow follower of one class
    // lags at most 1 degree per segment and steps its segments by a drawn amount.
    float followStep = 45.0f;
    bool slowFollower = false;

    // The heading drawn a second time right after the first: it stays 0 only
    // when both draws are odd.
    bool headingTwice = false;
};

// A class's bounding box seeds: its extent, box, head and tail points, and the
// first reachSeeds values of its reach box (the rest stay 0).
inline void SetBoxSeeds(FishClassInfo& c, const float (&extent)[3], const float (&box)[6], const float (&head)[3],
                        const float (&tail)[3], const float* reach, int reachSeeds)
{
    for (int i = 0; i < 3; ++i) {
        c.boxExtent[i] = extent[i];
        c.headPoint[i] = head[i];
        c.tailPoint[i] = tail[i];
    }
    for (int i = 0; i < 6; ++i) {
        c.box[i] = box[i];
        c.boxOuter[i] = i < reachSeeds ? reach[i] : 0.0f;
    }
    c.boxOuterSeeds = reachSeeds;
}

// The bounding box and points that the player's fish, the arowana and the
// never-drawn classes share.
inline void UsePlayerFishBox(FishClassInfo& c)
{
    const float reach[1] = {-0.183375f};
    SetBoxSeeds(c, {1.0f, 0.36675f, 0.331898f}, {0.5f, -0.5f, 0.165949f, -0.165949f, 0.183375f, -0.183375f},
                {0.5f, -0.0002503f, -0.0913785f}, {-0.5f, 0.0f, -0.0032454f}, reach, 1);
    c.sidePoints[0][0] = c.sidePoints[1][0] = -0.229587f;
    c.sidePoints[0][1] = 0.165949f;
    c.sidePoints[1][1] = -0.165949f;
    c.sidePoints[0][2] = c.sidePoints[1][2] = -0.0275428f;
}

}  // namespace pelagora::fish
