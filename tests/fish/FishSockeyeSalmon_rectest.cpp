/*
 * Tests the player's sockeye salmon: its drawn size from grace frames and score, where its head
 * and tail points land for each facing, and how it moves at the swim range's edges. Each test
 * resets the runtime random source and builds a fresh player. It sets fields directly, calls Draw
 * with a facing argument, and reads back fields and recorded vertices.
 */
#include "FishAmagoAngelfishSockeyeSalmonRecKit.h"

using FishSockeyeSalmonRec = FishAmagoAngelfishSockeyeSalmonRec;

TEST_F(FishSockeyeSalmonRec, PlayerSizeFromGraceAndScoreAsDrawn)
{
    CRuntimeRand::Reset();
    CFishSockeyeSalmon player;
    player.Draw(1);  // grace 200, score 0: nothing to see
    EXPECT_EQ(player.m_fSize, 0.0f);
    // At size 0 every one of the 450 recorded vertices collapses onto the origin.
    ASSERT_EQ(CGlRecorder::Vertices().size(), 450u);
    for (const GlVertex& v : CGlRecorder::Vertices()) {
        ASSERT_EQ(v.position[0], 0.0f);
        ASSERT_EQ(v.position[1], 0.0f);
        ASSERT_EQ(v.position[2], 0.0f);
    }
    struct Case {
        int grace, score;
        float size;
    };
    // The expected sizes give 6 at no score, 7.98 at 99 points, and 6 again once the score reaches
    // 100.
    for (const Case& c : {Case{0, 0, 6.0f}, Case{0, 99, 7.98f}, Case{0, 100, 6.0f}}) {
        player.m_nGraceFrames = c.grace;
        player.m_nScore = c.score;
        CGlRecorder::ClearRecording();
        player.Draw(1);
        EXPECT_EQ(player.m_fSize, c.size);
        // The belly point of the snout end, scaled by the size.
        const GlVertex& belly = CGlRecorder::Vertices()[0];
        // Draw(1) faces left, so the snout end's belly point sits at negative x.
        EXPECT_NEAR(belly.position[0], -0.422f * c.size, 1e-5f);
        EXPECT_NEAR(belly.position[2], -0.081f * c.size, 1e-5f);
    }
    // Facing +x the whole body turns at once: the snout is at +x.
    CGlRecorder::ClearRecording();
    // The same vertex with the sign flipped shows that facing is a mirror of the whole body.
    player.Draw(0);
    EXPECT_NEAR(CGlRecorder::Vertices()[0].position[0], 0.422f * 6.0f, 1e-5f);
}

TEST_F(FishSockeyeSalmonRec, PlayerHeadPointIsOnTheSideItFaces)
{
    CRuntimeRand::Reset();
    CFishSockeyeSalmon player;
    player.SetSwimRange(-50, 50, 3, -30.5f, -75, -75);
    player.m_nGraceFrames = 0;  // size 6: the head 3 ahead of the middle
    struct Case {
        int facingLeft;
        float head, tail, x;
    };
    // A facing of 2 gives the same result as 1, so any nonzero value faces left. The fish moves
    // 0.1 toward its facing, from x 10 to 9.9, and the head then sits 3 ahead of that at 6.9.
    for (const Case& c : {Case{1, 6.9f, 12.9f, 9.9f}, Case{2, 6.9f, 12.9f, 9.9f}, Case{0, 13.1f, 7.1f, 10.1f}}) {
        player.m_fPosX = 10.0f;
        player.m_fPosY = 5.0f;
        player.m_bFacingLeft = static_cast<unsigned char>(c.facingLeft != 0);
        player.Draw(c.facingLeft);
        EXPECT_NEAR(player.m_headPoint[0], c.head, 1e-4f) << c.facingLeft;
        EXPECT_NEAR(player.m_tailPoint[0], c.tail, 1e-4f) << c.facingLeft;
        EXPECT_NEAR(player.m_fPosX, c.x, 1e-5f);
        EXPECT_EQ(player.m_headPoint[1], 5.0f);
        EXPECT_EQ(player.m_bFacingLeft, c.facingLeft ? 1 : 0);
    }
}

TEST_F(FishSockeyeSalmonRec, PlayerStaysWhereTheMouseIsAtTheEdges)
{
    CRuntimeRand::Reset();
    CFishSockeyeSalmon player;
    player.SetSwimRange(-50, 50, 3, -30.5f, -75, -75);
    player.m_nGraceFrames = 0;
    struct Case {
        float x;
        int facingLeft;
        float after, head;
    };
    // Snapshot so the final check catches any draw made by these frames.
    const uint64_t draws = CRuntimeRand::DrawCount();
    // Even past the -50 and 50 range limits the fish still moves 0.1 each frame and reports no
    // wall hit.
    for (const Case& c : {Case{-50.0f, 1, -50.1f, -53.1f}, Case{50.0f, 0, 50.1f, 53.1f}, Case{-52.0f, 1, -52.1f, -55.1f}})
        for (int frame = 0; frame < 4; ++frame) {
            // As the player's fish is placed at the mouse before each frame.
            player.m_fPosX = c.x;
            player.m_fPosY = 7.0f;
            player.m_bFacingLeft = static_cast<unsigned char>(c.facingLeft);
            player.Draw(c.facingLeft);
            EXPECT_NEAR(player.m_fPosX, c.after, 1e-5f) << c.x << " frame " << frame;
            EXPECT_EQ(player.m_fPosY, 7.0f);
            EXPECT_EQ(player.m_fPosZ, -75.0f);
            EXPECT_EQ(player.m_nWallHit, 0);
            EXPECT_NEAR(player.m_headPoint[0], c.head, 1e-4f);
            EXPECT_EQ(player.m_nHeading, c.facingLeft ? 0 : 180);
        }
    EXPECT_EQ(CRuntimeRand::DrawCount(), draws);  // no draw in any frame
}
