#include "FishGuppyLoachBluegillRecKit.h"

// One Draw: the parts in order, their strips and the eyes' caps.
TEST_F(FishGuppyLoachBluegillRec, OneDrawEmitsEveryPart)
{
    struct Case {
        const char* name;
        std::vector<int> perStrip;  // vertices of each strip, in drawing order
        size_t quads;               // GL_QUADS blocks of four
        size_t vertices;
    };
    auto times = [](std::vector<int> v, int n, int count) {
        v.insert(v.end(), static_cast<size_t>(n), count);
        return v;
    };
    // Guppy: body 8 x 46, lower jaw 10 x 12, upper jaw 10 x 8, pectoral and pelvic
    // fins 18 and 14 each, eyes 3 x 18 each (their caps are the quads).
    std::vector<int> guppy = times(times(times({}, 8, 46), 10, 12), 10, 8);
    guppy = times(times(times(times(guppy, 1, 18), 1, 18), 1, 14), 1, 14);
    guppy = times(times(guppy, 3, 18), 3, 18);
    std::vector<int> slot7 = times(times(times({}, 8, 24), 6, 10), 2, 10);
    slot7 = times(times(times(times(times(times(slot7, 1, 16), 2, 18), 2, 16), 1, 14), 1, 26), 4, 10);
    slot7 = times(slot7, 6, 8);
    std::vector<int> slot9 = times(times(times({}, 8, 24), 6, 12), 2, 12);
    slot9 = times(times(times(times(times(times(times(slot9, 1, 16), 1, 10), 2, 12), 2, 18), 1, 18), 1, 28), 4, 10);
    const Case cases[] = {{"guppy", guppy, 2, 748}, {"loach", slot7, 0, 484}, {"bluegill", slot9, 0, 460}};
    for (const Case& c : cases) {
        std::unique_ptr<CFishBase> fish = Built(c.name, {1, 0, 0, 0});
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        EXPECT_EQ(CGlRecorder::Vertices().size(), c.vertices) << c.name;
        std::vector<int> strips;
        size_t quads = 0;
        for (const GlPrimitive& p : CGlRecorder::Primitives()) {
            if (p.mode == GL_QUAD_STRIP) strips.push_back(static_cast<int>(p.vertexCount));
            if (p.mode == GL_QUADS) {
                ++quads;
                EXPECT_EQ(p.vertexCount, 4u) << c.name;
            }
        }
        EXPECT_EQ(strips, c.perStrip) << c.name;
        EXPECT_EQ(quads, c.quads) << c.name;
        EXPECT_EQ(CGlRecorder::Count("glPushMatrix"), 1u) << c.name;
        EXPECT_EQ(CGlRecorder::Count("glRotatef"), 2u) << c.name;  // upright, then the pitch
    }
}

// Random draws per Draw of a fish built facing +x (its swim angle starts at 0):
// while it turns, then while its segment headings catch up, then settled.
TEST_F(FishGuppyLoachBluegillRec, RandomDrawsPerFrame)
{
    struct Span {
        int last;
        uint64_t draws;
    };
    struct Case {
        const char* name;
        std::vector<Span> spans;
    };
    // The guppy: one in the follower and two in the jitter; its 26 segments
    // take 26 more frames to catch up. Slots 7 and 9: one for the mouth and
    // one in the follower; 12 segments.
    const Case cases[] = {
        {"guppy", {{11, 3}, {38, 4}, {60, 3}}},
        {"loach", {{11, 2}, {24, 3}, {50, 2}}},
        {"bluegill", {{11, 2}, {24, 3}, {50, 2}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFishBase> fish = Built(c.name, {2, 0, 0, 0});
        int frame = 0;
        for (const Span& s : c.spans)
            while (frame < s.last) {
                ++frame;
                fish->m_fPosX = 0.0f;
                const uint64_t before = CRuntimeRand::DrawCount();
                fish->Draw(0);
                EXPECT_EQ(CRuntimeRand::DrawCount() - before, s.draws) << c.name << " frame " << frame;
            }
        EXPECT_EQ(fish->m_fSwimAngle, 180.0f) << c.name;
        EXPECT_EQ(fish->m_bSegmentsSettled, 1) << c.name;
    }
}

// A wall hit draws once more, after the turn, and the next frame faces the new heading.
TEST_F(FishGuppyLoachBluegillRec, WallTurnDrawsTheNewHeightAndTurnsAtOnce)
{
    for (const char* name : {"guppy", "loach", "bluegill"}) {
        std::unique_ptr<CFishBase> fish = Built(name, {1, 0, 0, 0});
        fish->m_fPosX = -50.1f;
        const uint64_t before = CRuntimeRand::DrawCount();
        fish->Draw(0);
        const uint64_t frameDraws = std::string(name) == "guppy" ? 3 : 2;
        EXPECT_EQ(CRuntimeRand::DrawCount() - before, frameDraws + 1) << name;
        EXPECT_EQ(fish->m_nHeading, 180) << name;
        EXPECT_EQ(fish->m_fPosX, -48.0f) << name;
        EXPECT_EQ(fish->m_nWallHit, 1) << name;
        CGlRecorder::ClearRecording();
        fish->Draw(0);
        EXPECT_EQ(fish->m_fSwimAngle, 180.0f) << name;
        // The body's first point is the table turned half round about the vertical axis.
        const PartVertex& t = FindFishSpecies(name) == FindFishSpecies(2) ? CFishGuppy::Mesh(0).table[0]
                              : FindFishSpecies(name) == FindFishSpecies(7) ? CFishLoach::Mesh(0).table[0]
                                                                            : CFishBluegill::Mesh(0).table[0];
        const GlVertex& v = CGlRecorder::Vertices()[0];
        EXPECT_NEAR(v.position[0], -4 * t.x, 1e-5) << name;
        EXPECT_NEAR(v.position[2], 4 * t.z, 1e-5) << name;
    }
}
