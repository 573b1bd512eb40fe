/*
 * Implements the model every fish shares. The constructor seeds size, speed, heading and jitter
 * from the class info, and Draw runs one frame: it animates, draws the parts inside a pushed
 * matrix, moves the fish and refreshes its bounding box. Move steps along the swim angle and
 * target pitch, and CheckWalls turns the fish at the x limits. FollowHeading turns the swim angle
 * and the per-segment headings toward a target over many calls. Each rt_rand call takes one value
 * from the runtime's random sequence, so adding or removing a draw shifts every later random
 * value.
 */
#include "fish/FishBase.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/RuntimeRand.h"
#include "geometry/MatrixHelpers.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishBase::CFishBase(const FishClassInfo& info) : m_info(&info)
{
    m_bScaleParts = 1;
    m_nSize = info.size;
    m_fSpeed = info.speed;
    m_bMouthClosed = 1;
    m_fTargetPitch = info.targetPitch;
    m_nHeading = 0;
    m_bFacingLeft = 1;
    // These discarded draws come before the heading draw, info.leadingDraws of them.
    for (int i = 0; i < info.leadingDraws; ++i) rt_rand();
    if (info.drawHeading) DrawHeading();
    // A second draw can only set the heading to 180, never back to 0, so the fish ends with
    // m_bFacingLeft cleared when either draw is even.
    if (info.drawHeading && info.headingTwice) DrawHeading();
    // Without jitter the limit stays 0, so StepJitter clamps the jitter to 0 on every call.
    if (info.hasJitter) {
        m_fJitterLimit = info.jitterLimit;
        m_fJitterStep = info.jitterStep;
    }
}

void CFishBase::DrawHeading()
{
    // An odd draw keeps the constructor's heading 0 with m_bFacingLeft set.
    if (rt_rand() % 2 == 0) {
        m_nHeading = 180;
        m_bFacingLeft = 0;
    }
}

int CFishBase::RandomCounter()
{
    return rt_rand() % 15;
}

void CFishBase::FinishConstruction()
{
    m_nSpareCount = 8;
    // The timer's draw gives a value from 0 to 199.
    m_nSpareTimer = rt_rand() % 200;
    m_bSpareFlag = 0;
    m_nDrawMode = 0;
}

void CFishBase::Draw(int mode)
{
    // The mode is stored before RunFrame so that Animate and DrawParts can read it for this frame.
    m_nDrawMode = mode;
    RunFrame();
}

void CFishBase::RunFrame()
{
    // The frame's arrays are filled before the matrix push. Move and UpdateBoundingBox run after
    // the parts, so a step shows on the next frame.
    FishFrame frame;
    Animate(frame);
    glPushMatrix();
    OnFramePushed();
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    if (m_info->pitchFrame) {
        // Two tests in a row: a gap below one degree is never closed.
        if (m_fPitch < m_fTargetPitch) m_fPitch += 1.0f;
        if (m_fPitch > m_fTargetPitch) m_fPitch -= 1.0f;
        const float a = m_fSwimAngle * kFishDegToRad;
        // The axis (sin a, -cos a, 0) is at right angles to the swim direction (cos a, sin a, 0),
        // so the fish tilts nose up or down about its own side.
        glRotatef(-m_fPitch, std::sin(a), -std::cos(a), 0.0f);
    }
    {
        // The inner block ends the batch scope before Move runs.
        PartBatchScope batch;
        DrawParts(frame);
    }
    Move();
    UpdateBoundingBox();
    glPopMatrix();
}

void CFishBase::DrawPart(const PartMesh& mesh, const float* seg, const float* tail, const float* wave)
{
    PartInputs in;
    in.seg = seg;
    in.tail = tail;
    in.wave = wave;
    in.jitter = m_fJitter;
    in.size = Scale();
    in.scaleParts = m_bScaleParts != 0;
    DrawPartMesh(*this, mesh, in);
}

void CFishBase::SetSwimRange(float xMin, float xMax, float yTop, float yBottom, float zMin, float zMax)
{
    m_fSwimMinX = xMin;
    m_fSwimMaxX = xMax;
    // The top is raised by 10 and the bottom by 5. For example, top 30 and bottom 0 give 40 and 5,
    // a span of 35 in CheckWalls.
    m_fSwimTop = yTop + 10.0f;
    m_fSwimBottom = yBottom + 5.0f;
    m_fSwimMinZ = zMin;
    m_fSwimMaxZ = zMax;
    if (m_info->clearsWallHitInSetSwimRange) m_nWallHit = 0;
    // This resets the box to the class's unit values, dropping any box that UpdateBoundingBox
    // computed before.
    InitBoundingBox();
}

void CFishBase::InitBoundingBox()
{
    const FishClassInfo& c = *m_info;
    for (int i = 0; i < 3; ++i) {
        m_boxExtent[i] = c.boxExtent[i];
        m_headPoint[i] = c.headPoint[i];
        m_tailPoint[i] = c.tailPoint[i];
        m_sidePoints[0][i] = c.sidePoints[0][i];
        m_sidePoints[1][i] = c.sidePoints[1][i];
    }
    for (int i = 0; i < 6; ++i) m_box[i] = c.box[i];
    // Only the first boxOuterSeeds entries, at most 6, are copied; the rest keep their values.
    for (int i = 0; i < c.boxOuterSeeds && i < 6; ++i) m_boxOuter[i] = c.boxOuter[i];
    m_bRedTint = 0;
}

void CFishBase::Move()
{
    // Past ±360 the angle jumps to ±180, not by a full turn: 361 becomes 180.
    if (m_fSwimAngle > 360.0f) m_fSwimAngle = 180.0f;
    else if (m_fSwimAngle < -360.0f) m_fSwimAngle = -180.0f;
    BeforeStep();
    const float a = m_fSwimAngle * kFishDegToRad;
    const float p = m_fTargetPitch * kFishDegToRad;
    // Both steps are absolute, so the direction comes only from m_bFacingLeft and m_bSwimZPlus. A
    // fish still facing the wall it hit last frame does not step further into it.
    const float dx = std::fabs(std::cos(a) * m_fSpeed);
    if (m_bFacingLeft) {
        if (m_nWallHit != 1) m_fPosX -= dx;
    } else {
        if (m_nWallHit != 2) m_fPosX += dx;
    }
    const float dz = std::fabs(std::sin(a) * m_fSpeed);
    if (m_bSwimZPlus) m_fPosZ += dz;
    else m_fPosZ -= dz;
    // The vertical step uses the target pitch, not the eased m_fPitch, and y is not limited here.
    m_fPosY += std::sin(p) * m_fSpeed;
    CheckWalls();
}

void CFishBase::CheckWalls()
{
    // The wall flag lasts only until the next step, so FollowHeading and Move see it for one
    // frame.
    m_nWallHit = 0;
    // The range's height, truncated; the swim ranges the program gives are 30 high.
    // A range under one unit would divide by zero: it keeps at least one.
    int span = static_cast<int>(m_fSwimTop - m_fSwimBottom);
    if (span < 1) span = 1;
    if (m_fPosX < m_fSwimMinX) {
        Turn(0.0f, 0, 1);
        m_fPosX = m_fSwimMinX + 2.0f;
        m_nWallHit = 1;
        // The new depth in y is a whole number from the bottom up to span - 1 above it.
        m_fPosY = static_cast<float>(rt_rand() % span) + m_fSwimBottom;
    }
    if (m_fPosX > m_fSwimMaxX) {
        Turn(0.0f, 0, 1);
        m_fPosX = m_fSwimMaxX - 2.0f;
        m_nWallHit = 2;
        m_fPosY = static_cast<float>(rt_rand() % span) + m_fSwimBottom;
    }
    // The depth is set to -75 after every step, whatever Move added to z.
    m_fPosZ = -75.0f;
}

void CFishBase::Turn(float angle, int, int mode)
{
    // Mode 1 swaps only the headings 0 and 180; any other heading is left unchanged. Mode 8 takes
    // the angle truncated, and sets the facing flag only for 0 or 180. Any other mode only clamps.
    if (mode == 1) {
        if (m_nHeading == 0) {
            m_nHeading = 180;
            m_bFacingLeft = 0;
            m_bFacingLeft2 = 0;
        } else if (m_nHeading == 180) {
            m_nHeading = 0;
            m_bFacingLeft = 1;
            m_bFacingLeft2 = 1;
        }
    } else if (mode == 8) {
        m_nHeading = static_cast<int>(angle);
        if (m_nHeading == 0) m_bFacingLeft = 1;
        else if (m_nHeading == 180) m_bFacingLeft = 0;
    }
    if (m_nHeading > 180) m_nHeading = 180;
    if (m_nHeading < 0) m_nHeading = 0;
}

bool CFishBase::InDepthBand() const
{
    // Both ranges are open, so a fish at exactly -75, where CheckWalls puts it, is not in the
    // band.
    return (m_fPosZ > -75.0f && m_fPosZ < -60.0f) || (m_fPosZ > -90.0f && m_fPosZ < -75.0f);
}

void CFishBase::UpdateBoundingBox()
{
    const double size = Scale();
    const double L = size * m_boxExtent[0];
    const double W = size * m_boxExtent[1];
    const double H = size * m_boxExtent[2];
    const double p = DegToRad(m_fTargetPitch);
    const double h = DegToRad(static_cast<double>(m_nHeading));
    const double half = L * 0.5;
    // The half-length is projected onto each axis. At heading 0 and pitch 0 with size 4 and extent
    // 1, half is 2, so dx is 2 and dy and dz are 0.
    const float dx = static_cast<float>(std::fabs(std::cos(h) * std::cos(p)) * half);
    const float dy = static_cast<float>(std::fabs(std::sin(p)) * half);
    const float dz = static_cast<float>(std::fabs(std::sin(h)) * half);
    const float wy = static_cast<float>(std::fabs(std::cos(p)) * H * 0.5);
    const float wz = static_cast<float>(std::fabs(std::cos(h)) * W * 0.5);
    const float x = m_fPosX, y = m_fPosY, z = m_fPosZ;

    m_headPoint[0] = m_bFacingLeft ? x - dx : x + dx;
    m_tailPoint[0] = m_bFacingLeft ? x + dx : x - dx;
    // The head lies on the side the fish faces, and the tail on the other side.
    m_headPoint[1] = m_bBoxFlipY ? y + dy : y - dy;
    m_tailPoint[1] = m_bBoxFlipY ? y - dy : y + dy;
    m_headPoint[2] = m_bBoxFlipZ ? z - dz : z + dz;
    m_tailPoint[2] = m_bBoxFlipZ ? z + dz : z - dz;

    // The box's half-height is the larger of the length tilted by pitch and half the body's
    // height; its half-depth works the same way.
    const float Y = dy > wy ? dy : wy;
    const float Z = dz > wz ? dz : wz;
    m_box[0] = x + dx;
    m_box[1] = x - dx;
    m_box[2] = y + Y;
    m_box[3] = y - Y;
    m_box[4] = z + Z;
    m_box[5] = z - Z;

    // The outer box adds half a length in x and a quarter of the height and width.
    m_boxOuter[0] = static_cast<float>(m_box[0] + half);
    m_boxOuter[1] = static_cast<float>(m_box[1] - half);
    m_boxOuter[2] = static_cast<float>(m_box[2] + H * 0.25);
    m_boxOuter[3] = static_cast<float>(m_box[3] - H * 0.25);
    m_boxOuter[4] = static_cast<float>(m_box[4] + W * 0.25);
    m_boxOuter[5] = static_cast<float>(m_box[5] - W * 0.25);
}

void CFishBase::AdjustSize(float delta, bool grow)
{
    const float sized = grow ? static_cast<float>(m_nSize) + delta : static_cast<float>(m_nSize) - delta;
    // The size is truncated, then clamped to 1..9. For example, size 3 grown by 0.6 gives 3.6,
    // which becomes 3.
    m_nSize = static_cast<int>(sized);
    if (m_nSize > 9) m_nSize = 9;
    if (m_nSize < 1) m_nSize = 1;
}

void CFishBase::StepJitter()
{
    // The jitter drifts toward the sign of the target pitch, and a pitch of 0 counts as negative.
    // Both draws happen on every call.
    if (m_fTargetPitch > 0.0f) m_fJitter += m_fJitterStep;
    else m_fJitter -= m_fJitterStep;
    if (rt_rand() % 10 == 0) m_fJitter += 2.0f * m_fJitterStep;
    if (rt_rand() % 10 == 1) m_fJitter -= 2.0f * m_fJitterStep;
    if (m_fJitter > m_fJitterLimit) m_fJitter = m_fJitterLimit;
    if (m_fJitter < -m_fJitterLimit) m_fJitter = -m_fJitterLimit;
}

void CFishBase::FollowHeading(float* values, int n, float target)
{
    const FishClassInfo& c = *m_info;
    // At most 32 entries are written, whatever n the caller gives.
    if (n > kMaxSegments) n = kMaxSegments;
    // A change is detected by comparing the stored target with m_nHeading. When they differ by
    // more than 0.01, both settled flags clear and the new target is stored.
    if (std::fabs(m_fFollowTarget - static_cast<float>(m_nHeading)) > 0.01f) {
        m_bHeadingSettled = 0;
        m_bSegmentsSettled = 0;
        m_fFollowTarget = target;
    }
    rt_rand();  // drawn on every call; the value is not used
    const int old = m_nFollowCount;
    m_nFollowCount = old + 1;
    // The count runs 0, 1, 2, so the swim angle steps on every third call, and then the count
    // restarts.
    if (old > 1) {
        if (!m_bHeadingSettled) {
            if (m_fSwimAngle < target) {
                m_fSwimAngle += c.followStep;
                if (m_fSwimAngle > target) m_fSwimAngle = target;
            } else {
                m_fSwimAngle -= c.followStep;
                if (m_fSwimAngle < target) m_fSwimAngle = target;
            }
            // The head counts as settled once the truncated gap is 0, that is, within less than a
            // degree.
            if (static_cast<int>(m_fSwimAngle - target) == 0) m_bHeadingSettled = 1;
        }
        m_nFollowCount = 0;
    }

    if (!m_bHeadingSettled) {
        // The entries that the settling below walks back step by step (and
        // so how many frames take its draw) fan out 45 degrees per segment.
        float lag = 45.0f;
        if (c.slowFollower) {
            // For example, a swim angle of 10, a target of 90 and n of 9 give 80 / 8 = 10, capped
            // to 1.
            lag = n > 1 ? std::fabs(m_fSwimAngle - m_fFollowTarget) / static_cast<float>(n - 1) : 0.0f;
            if (lag > 1.0f) lag = 1.0f;
        }
        // The tail stays where it lay when the turn set out (the far end for
        // a straight body, wherever it was for a turn ordered back part-way)
        // until the head gets kMaxBend ahead of it, then follows at that lag.
        if (m_fSwimAngle < target) MoveDrawnTail(std::max(m_fDrawnTail, m_fSwimAngle - kMaxBend));
        else if (m_fSwimAngle > target) MoveDrawnTail(std::min(m_fDrawnTail, m_fSwimAngle + kMaxBend));
        else MoveDrawnTail(target);
        for (int i = 0; i < n; ++i) {
            const float k = static_cast<float>(i);
            float entry = target;
            if (m_fSwimAngle < target) {
                entry = m_fSwimAngle - lag * k;
                if (c.slowFollower) values[i] = m_fSwimAngle - lag * k;
            } else if (m_fSwimAngle > target) {
                entry = m_fSwimAngle + lag * k;
                if (c.slowFollower) values[i] = m_fSwimAngle + lag * k;
            } else if (c.slowFollower) {
                values[i] = target;
            }
            m_segHeadings[i] = static_cast<int>(entry);
        }
        if (!c.slowFollower) BendBody(values, n, m_fSwimAngle);
        if (m_nWallHit == 1 || m_nWallHit == 2) {
            // After a wall the whole body turns at once.
            for (int i = 0; i < n; ++i) {
                values[i] = target;
                m_segHeadings[i] = static_cast<int>(target);
            }
            // The wall flag was set by the previous frame's Move, and the swim angle snaps to the
            // heading.
            m_fSwimAngle = static_cast<float>(m_nHeading);
            m_fDrawnTail = target;
        }
        return;
    }

    if (!m_bSegmentsSettled) {
        const int r = rt_rand();
        // A slow follower steps 1.00 to 1.89 per call, and any other follower 45. The entries are
        // stored as ints, so the steps truncate.
        const float step = c.slowFollower ? static_cast<float>(r % 90) * 0.01f + 1.0f : 45.0f;
        bool differed = false;
        for (int i = 0; i < n; ++i) {
            int& s = m_segHeadings[i];
            if (static_cast<float>(s) != target) differed = true;
            if (static_cast<float>(s) < target) {
                s = static_cast<int>(static_cast<float>(s) + step);
                if (static_cast<float>(s) > target) s = static_cast<int>(target);
            }
            if (static_cast<float>(s) > target) {
                s = static_cast<int>(static_cast<float>(s) - step);
                if (static_cast<float>(s) < target) s = static_cast<int>(target);
            }
        }
        // The flag is set only on a call where every entry already equalled the target. For
        // example, an entry at 0 with a target of 90 goes to 45, then 90, and settles on the third
        // call.
        if (!differed) m_bSegmentsSettled = 1;
    }
    if (c.slowFollower) {
        // Once the head has settled, a slow follower draws every column at the target.
        for (int i = 0; i < n; ++i) values[i] = target;
        return;
    }
    // The body straightens behind the settled head no faster than the head
    // turned: a tail still bent back would otherwise flick round in one frame.
    MoveDrawnTail(target);
    BendBody(values, n, target);
}

void CFishBase::MoveDrawnTail(float toward)
{
    const float step = m_info->followStep;
    // For example, a tail at 0 moved toward 100 with a step of 2 ends at 2.
    m_fDrawnTail += std::clamp(toward - m_fDrawnTail, -step, step);
}

void CFishBase::BendBody(float* values, int n, float head) const
{
    // Each body column turns about the model's centre, so a fan of 45 degrees
    // per segment would coil a long body into rings: the bend from the head
    // to the drawn tail is shared evenly along the body instead.
    float lag = 0.0f;
    // For example, a head of 90, a tail of 0 and n of 9 give a lag of -11.25, so the last column
    // is at 0. When n is 1, the only value is the head.
    if (n > 1) lag = std::clamp((m_fDrawnTail - head) / static_cast<float>(n - 1), -kMaxSegmentLag, kMaxSegmentLag);
    for (int i = 0; i < n; ++i) values[i] = head + lag * static_cast<float>(i);
}

}  // namespace pelagora::fish
