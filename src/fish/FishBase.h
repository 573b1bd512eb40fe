#pragma once
#include "fish/FishClassInfo.h"
#include "fish/FishFrame.h"
#include "fish/FishWaves.h"
#include "geometry/PartFrame.h"
#include "geometry/PartMesh.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

class CFishTelescopeGoldfish;

// The fish model that every species and the player's fish share: the common
// head and tail members, the heading follower, the behaviour operations and
// the common frame of Draw. A species adds its wave records, fills the arrays
// in Animate and draws its part meshes in DrawParts.
class CFishBase : public CPartFrame {
public:
    static constexpr int kMaxSegments = 32;
    // How far the heading follower bends a body in a turn: between two
    // neighbouring segments, and from the head to the tail.
    static constexpr float kMaxSegmentLag = 45.0f;
    static constexpr float kMaxBend = 90.0f;

    explicit CFishBase(const FishClassInfo& info);
    virtual ~CFishBase() = default;
    CFishBase(const CFishBase&) = default;
    CFishBase& operator=(const CFishBase&) = default;

    // The per-frame draw: stores the mode, animates, draws in the model frame,
    // moves and refreshes the bounding box.
    virtual void Draw(int mode = 0);

    void SetSwimRange(float xMin, float xMax, float yTop, float yBottom, float zMin, float zMax);
    void InitBoundingBox();
    virtual void Move();
    virtual void CheckWalls();
    virtual void Turn(float angle, int ignored, int mode);
    bool InDepthBand() const;
    void UpdateBoundingBox();
    void AdjustSize(float delta, bool grow);
    virtual void OnCatch(float, int, int) {}
    // The fish whose Draw takes the view's cursor position, when this is one.
    virtual CFishTelescopeGoldfish* MouseDrawn() { return nullptr; }
    void StepJitter();

    // The segment angles (degrees) that follow m_nHeading with a lag.
    void FollowHeading(float* values, int n, float target);

    // The fish's scale as the meshes and the bounding box use it.
    virtual float Scale() const { return static_cast<float>(m_nSize); }

    const FishClassInfo& Info() const { return *m_info; }

    // Head.
    unsigned char m_bScaleParts = 0;
    // m_partMatrix, SetPartFrame and EmitPartVertex come from CPartFrame.
    int m_nSize = 0;
    unsigned char m_bMouthClosed = 0;
    float m_fSpeed = 0.0f;
    float m_fTargetPitch = 0.0f;
    int m_nHeading = 0;
    float m_fPitch = 0.0f;
    unsigned char m_bSpareFlag = 0;
    unsigned char m_bHidden = 0;
    float m_fSwimAngle = 0.0f;

    // Heading follower.
    int m_nFollowCount = 0;
    unsigned char m_bHeadingSettled = 0;
    unsigned char m_bSegmentsSettled = 0;
    int m_segHeadings[kMaxSegments] = {};
    float m_fFollowTarget = 0.0f;
    // Where the drawn tail points (degrees): a turn bends the body from the
    // head back to it, and it follows the head no faster than the head turns.
    float m_fDrawnTail = 0.0f;

    // Jitter (classes whose info has it).
    float m_fJitterLimit = 0.0f;
    float m_fJitter = 0.0f;
    float m_fJitterStep = 0.0f;

    // Tail.
    float m_fPosX = 0.0f, m_fPosY = 0.0f, m_fPosZ = 0.0f;
    unsigned char m_bFacingLeft = 0;
    unsigned char m_bBoxFlipY = 0;
    unsigned char m_bBoxFlipZ = 0;
    unsigned char m_bSwimZPlus = 0;
    unsigned char m_bFacingLeft2 = 0;
    float m_fSwimMinX = 0.0f, m_fSwimMaxX = 0.0f, m_fSwimTop = 0.0f, m_fSwimBottom = 0.0f;
    float m_fSwimMinZ = 0.0f, m_fSwimMaxZ = 0.0f;
    int m_nWallHit = 0;
    int m_nSpareCount = 0;
    int m_nSpareTimer = 0;
    float m_boxExtent[3] = {};
    float m_box[6] = {};
    float m_boxOuter[6] = {};
    float m_headPoint[3] = {};
    float m_tailPoint[3] = {};
    float m_sidePoints[2][3] = {};
    unsigned char m_bRedTint = 0;
    int m_nDrawMode = 0;

protected:
    // The common frame around the meshes: push, -90 about x, pitch, parts,
    // Move, UpdateBoundingBox, pop. Draw calls it after storing the mode.
    void RunFrame();
    // Fills the frame's arrays (the class's wave operations, StepJitter).
    virtual void Animate(FishFrame& frame) = 0;
    // Draws the part meshes in the class's order.
    virtual void DrawParts(const FishFrame& frame) = 0;
    // Right after glPushMatrix (a class that sets the current colour there).
    virtual void OnFramePushed() {}
    // In Move, after the swim angle is wrapped and before the step (a class
    // whose direction flags follow its heading sets them here).
    virtual void BeforeStep() {}

    // The heading draw of the constructor (a class that tests it twice calls it again).
    void DrawHeading();
    // A mouth or fin record counter seeded at random: rand() % 15.
    static int RandomCounter();
    // The last steps of every constructor: the spare count and its draw.
    void FinishConstruction();

    // Draws one part with the fish's size, jitter and the given arrays.
    void DrawPart(const PartMesh& mesh, const float* seg, const float* tail, const float* wave = nullptr);

private:
    // Moves the drawn tail toward an angle by at most the head's step.
    void MoveDrawnTail(float toward);
    // The drawn column angles, bent evenly from the head to the drawn tail.
    void BendBody(float* values, int n, float head) const;

    const FishClassInfo* m_info;
};

}  // namespace pelagora::fish
