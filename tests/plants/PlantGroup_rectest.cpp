#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantGroup.h"
#include "plants/PlantHasu.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {

constexpr GLuint kTex0 = 112, kTex1 = 115, kTex2 = 117;

// The class-wide state every object shares, as at program start.
void ResetGroupState()
{
    CPlantGroup::s_fRipplePhase = 0.0f;
    CPlantGroup::s_nRippleCount = 0;
    CPlantGroup::s_bTiltDown = 1;
}

class PlantGroupRecTest : public RecorderTest {
protected:
    void SetUp() override
    {
        RecorderTest::SetUp();
        ResetGroupState();
        CRuntimeRand::Reset();
        m_group = std::make_unique<CPlantGroup>();
        m_group->Setup();
        m_hasu = std::make_unique<CPlantHasu>();
        m_hasu->m_plantScale[0] = 1.2f;
        m_hasu->m_plantScale[1] = 1.8f;
        m_hasu->m_plantScale[2] = 0.03f;
        m_hasu->Init();
        CGlRecorder::ClearRecording();
    }
    void TearDown() override
    {
        ResetGroupState();
        RecorderTest::TearDown();
    }

    // The vertices one call puts into the pipeline, blossom lists included.
    std::vector<GlVertex> Record(const std::function<void()>& draw)
    {
        CGlRecorder::ClearRecording();
        draw();
        return CGlRecorder::Vertices();
    }

    std::unique_ptr<CPlantGroup> m_group;
    std::unique_ptr<CPlantHasu> m_hasu;
};

using Eye = std::array<double, 3>;

// The eye positions of the strips of one vertex count, in drawing order
// (taken at once: the recorder's matrices go with the next recording).
std::vector<std::vector<Eye>> StripsOf(size_t count)
{
    std::vector<std::vector<Eye>> out;
    for (const GlPrimitive& p : CGlRecorder::Primitives())
        if (p.vertexCount == count) {
            out.emplace_back();
            for (const GlVertex& v : CGlRecorder::VerticesOf(p)) out.back().push_back(v.Eye());
        }
    return out;
}

void ExpectSameEye(const Eye& a, const Eye& b, const char* what)
{
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-4) << what << " axis " << k;
}

}  // namespace

TEST_F(PlantGroupRecTest, VerticesAndTexturePerDraw)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
        size_t vertices;
        size_t blossoms;
        GLint texture;  // -1: none bound
    };
    const Case cases[] = {
        // 75 blades, 36 filaments, 5 stems, 1 pad and 2 blossoms.
        {"kind 0", [&] { m_group->Draw(0, kTex0, kTex1, kTex2); }, 75 * 80 + 36 * 16 + 5 * 600 + 84 + 2 * 7368, 2,
         kTex1},
        // 96 blades; stems of 50, 25, 40, 40 and 40 strips; 2 pads; 1 blossom.
        {"kind 1", [&] { m_group->Draw(1, kTex0, kTex1, kTex2); }, 96 * 80 + 195 * 12 + 2 * 84 + 7368, 1, kTex2},
        // 18 blades; stems of 50, 30, 50 and 50 strips; 2 pads; 1 blossom.
        {"kind 2", [&] { m_group->Draw(2, kTex0, kTex1, kTex2); }, 18 * 80 + 180 * 12 + 2 * 84 + 7368, 1, kTex0},
        {"kind 3", [&] { m_group->Draw(3, kTex0, kTex1, kTex2); }, 0, 0, -1},
        // Four leaves of a 56-vertex stalk and an 84-vertex pad.
        {"hasu", [&] { m_hasu->Draw(); }, 560, 0, -1},
    };
    for (const Case& c : cases) {
        const size_t vertices = Record(c.draw).size();
        EXPECT_EQ(vertices, c.vertices) << c.name;
        EXPECT_EQ(CGlRecorder::Count("glCallList"), c.blossoms) << c.name;
        EXPECT_EQ(CGlRecorder::Count("glBindTexture"), c.texture < 0 ? 0u : 1u) << c.name;
        if (c.texture >= 0) {
            for (const GlPrimitive& p : CGlRecorder::Primitives())
                ASSERT_EQ(p.texture[0], static_cast<GLuint>(c.texture)) << c.name;
        }
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1) << c.name;
    }
}

TEST_F(PlantGroupRecTest, BlossomListHoldsItsTrianglesAtFiveTimesTheirSize)
{
    const std::vector<GlCall>& list = CGlRecorder::ListCalls(m_group->m_nBlossomList);
    ASSERT_FALSE(list.empty());
    Record([&] { m_group->CallBlossomList(); });
    ASSERT_EQ(CGlRecorder::Primitives().size(), 1u);
    const GlPrimitive& p = CGlRecorder::Primitives()[0];
    EXPECT_EQ(p.mode, static_cast<GLenum>(GL_TRIANGLES));
    EXPECT_EQ(p.vertexCount / 3, 2456u);
    EXPECT_EQ(p.vertexCount % 3, 0u);
    float hi[3] = {0, 0, 0};
    for (const GlVertex& v : CGlRecorder::VerticesOf(p))
        for (int k = 0; k < 3; ++k) hi[k] = std::fmax(hi[k], std::fabs(v.position[k]));
    const float box[3] = {0.347f, 0.342f, 0.5f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(hi[k], 5 * box[k], 1e-5) << k;
}

// The rings start at their upper bounds and move down; their blades widen
// from the upper bound's width to the lower bound's.
TEST_F(PlantGroupRecTest, RingsStartHighAndWidenAsTheyFall)
{
    m_group->Draw(2, kTex0, kTex1, kTex2);
    EXPECT_FLOAT_EQ(m_group->m_rings[0].angle, -10.05f);
    EXPECT_FLOAT_EQ(m_group->m_rings[1].angle, -5.0f - 25.0f / 1400.0f);
    EXPECT_EQ(m_group->m_rings[4].angle, -10.0f);  // kind 0's rings wait for kind 0
    struct Case {
        int ring;
        float angle, width;
    };
    const Case cases[] = {{0, -10, 0.5f}, {0, -80, 1.0f}, {0, -45, 0.75f}, {3, -10, 0.2f}, {15, 0, 0.2f}, {15, -40, 0.3f}};
    for (const Case& c : cases) {
        m_group->m_rings[c.ring].angle = c.angle;
        EXPECT_FLOAT_EQ(m_group->RingWidth(c.ring), c.width) << c.ring << " at " << c.angle;
    }
    // A bound overshot by a step widens the blades a little further.
    m_group->m_rings[0].angle = -80.05f;
    EXPECT_GT(m_group->RingWidth(0), 1.0f);
}

// Whatever the ripple phase, rim point 32 is emitted where rim point 0 is.
TEST_F(PlantGroupRecTest, PadRimsStayClosed)
{
    for (float phase : {0.0f, 0.7f, 2.9f, 5.5f}) {
        CPlantGroup::s_fRipplePhase = phase;
        m_hasu->m_fWavePhase = phase;
        for (auto draw : std::vector<std::function<void()>>{[&] { m_group->Draw(2, kTex0, kTex1, kTex2); },
                                                            [&] { m_hasu->Draw(); }}) {
            Record(draw);
            size_t rims = 0;
            for (const GlPrimitive& p : CGlRecorder::Primitives()) {
                if (p.vertexCount != 66) continue;
                ++rims;
                const auto rim = CGlRecorder::VerticesOf(p);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(rim[0].position[k], rim[64].position[k]) << phase;
                    EXPECT_EQ(rim[0].normal[k], rim[64].normal[k]) << phase;
                }
            }
            EXPECT_GT(rims, 0u);
        }
    }
}

// The stems, the blades' bases, the pads' inner parts and the lotus stalks
// are drawn in the same place whatever the rings, the tilt and the ripples do.
TEST_F(PlantGroupRecTest, StemsAndBasesStayPutUnderAnySway)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::function<void()> sway;
        size_t still;  // strips that must not move at all
    };
    const Case cases[] = {
        {"kind 2", [&] { m_group->Draw(2, kTex0, kTex1, kTex2); },
         [&] {
             for (int k = 0; k < 4; ++k) m_group->m_rings[k].angle = m_group->m_rings[k].lower + 3;
             CPlantGroup::s_fRipplePhase = 2.0f;
         },
         12},
        {"kind 0", [&] { m_group->Draw(0, kTex0, kTex1, kTex2); },
         [&] {
             for (int k = 4; k < 16; ++k) m_group->m_rings[k].angle = m_group->m_rings[k].lower - 1;
             CPlantGroup::s_fRipplePhase = 4.0f;
         },
         12},
        {"kind 1", [&] { m_group->Draw(1, kTex0, kTex1, kTex2); },
         [&] {
             m_group->m_fTilt = -60;
             CPlantGroup::s_fRipplePhase = 1.0f;
         },
         12},
        {"hasu", [&] { m_hasu->Draw(); }, [&] { m_hasu->m_fWavePhase = 1.3f; }, 8},
    };
    for (const Case& c : cases) {
        Record(c.draw);
        const auto still = StripsOf(c.still), blades = StripsOf(10), inner = StripsOf(18), rims = StripsOf(66);
        c.sway();
        Record(c.draw);
        const auto still2 = StripsOf(c.still), blades2 = StripsOf(10), inner2 = StripsOf(18), rims2 = StripsOf(66);
        ASSERT_EQ(still.size(), still2.size()) << c.name;
        ASSERT_FALSE(still.empty()) << c.name;
        for (size_t i = 0; i < still.size(); ++i)
            for (size_t j = 0; j < still[i].size(); ++j) ExpectSameEye(still[i][j], still2[i][j], c.name);
        // A blade's first strip starts on its base row: one point at the ring's origin.
        ASSERT_EQ(blades.size(), blades2.size()) << c.name;
        bool bladesMoved = false;
        for (size_t i = 0; i < blades.size(); ++i) {
            if (i % 8 == 0)
                for (int j = 0; j < 10; j += 2) ExpectSameEye(blades[i][j], blades2[i][j], c.name);
            bladesMoved = bladesMoved || blades[i][9] != blades2[i][9];
        }
        EXPECT_EQ(bladesMoved, !blades.empty()) << c.name;
        ASSERT_EQ(inner.size(), inner2.size()) << c.name;
        for (size_t i = 0; i < inner.size(); ++i)
            for (size_t j = 0; j < 18; ++j) ExpectSameEye(inner[i][j], inner2[i][j], c.name);
        // The rims do ripple, and only their rim points move.
        ASSERT_EQ(rims.size(), rims2.size()) << c.name;
        bool rimMoved = false;
        for (size_t i = 0; i < rims.size(); ++i)
            for (size_t j = 0; j < 66; ++j) {
                if (j % 2) ExpectSameEye(rims[i][j], rims2[i][j], c.name);
                else rimMoved = rimMoved || rims[i][j] != rims2[i][j];
            }
        EXPECT_EQ(rimMoved, !rims.empty()) << c.name;
    }
}

// When the movers turn, counted in draws from the start; a case a test, as
// a sanitized run of them all took minutes.
namespace {

enum class Drawn { Kind0, Kind1, Kind2, Kind3, Hasu };
enum class Watched { RingAngle, RingFalling, Tilt, Ripple, HasuWave };
enum class Turn { Below, Above, Changed };  // the value crosses limit downward, upward, or moves

struct TurningCase {
    const char* name;
    Drawn drawn;
    Watched watched;
    int ring;  // for the ring values
    Turn turn;
    float limit;
    std::vector<int> draws;
};

const TurningCase kTurningCases[] = {
    {"Ring0BelowItsLowerBound", Drawn::Kind2, Watched::RingAngle, 0, Turn::Below, -80, {1400}},
    {"Ring0TurnsUp", Drawn::Kind2, Watched::RingFalling, 0, Turn::Changed, 0, {1401, 2802}},
    {"Ring0BackAboveItsUpperBound", Drawn::Kind2, Watched::RingAngle, 0, Turn::Above, -10, {2801}},
    {"FirstCrownBelowItsLowerBound", Drawn::Kind0, Watched::RingAngle, 4, Turn::Below, -80, {1400}},
    {"SecondCrownBackAboveItsUpperBound", Drawn::Kind0, Watched::RingAngle, 9, Turn::Above, -10, {2801}},
    {"ThirdCrownBelowItsLowerBound", Drawn::Kind0, Watched::RingAngle, 14, Turn::Below, -80, {1500}},
    {"TiltBelowMinus80", Drawn::Kind1, Watched::Tilt, 0, Turn::Below, -80, {3200}},
    {"TiltBackAbove0", Drawn::Kind1, Watched::Tilt, 0, Turn::Above, 0, {6400}},
    {"RippleUnderAnyKind", Drawn::Kind2, Watched::Ripple, 0, Turn::Changed, 0, {6, 12, 18}},
    {"RippleWithNothingToDraw", Drawn::Kind3, Watched::Ripple, 0, Turn::Changed, 0, {12, 24}},
    {"HasuTwoDrawsOfThree", Drawn::Hasu, Watched::HasuWave, 0, Turn::Changed, 0, {1, 2, 4, 5, 7, 8}},
};

class PlantGroupTurningTest : public PlantGroupRecTest, public testing::WithParamInterface<TurningCase> {
protected:
    void Draw(Drawn drawn)
    {
        if (drawn == Drawn::Hasu) m_hasu->Draw();
        else m_group->Draw(static_cast<int>(drawn), kTex0, kTex1, kTex2);
    }
    float Value(Watched watched, int ring) const
    {
        switch (watched) {
        case Watched::RingAngle: return m_group->m_rings[ring].angle;
        case Watched::RingFalling: return static_cast<float>(m_group->m_rings[ring].falling);
        case Watched::Tilt: return m_group->m_fTilt;
        case Watched::Ripple: return CPlantGroup::s_fRipplePhase;
        case Watched::HasuWave: return m_hasu->m_fWavePhase;
        }
        return 0.0f;
    }
    static bool Turned(Turn turn, float limit, float before, float after)
    {
        switch (turn) {
        case Turn::Below: return before >= limit && after < limit;
        case Turn::Above: return before <= limit && after > limit;
        case Turn::Changed: return before != after;
        }
        return false;
    }
};

void PrintTo(const TurningCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(PlantGroupTurningTest, TurningPoints)
{
    const TurningCase& c = GetParam();
    // The blades cost most and move nothing, so the steppers run without them.
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    m_group->m_bBladesOn = 0;
    std::vector<int> seen;
    for (int n = 1; n <= c.draws.back(); ++n) {
        const float before = Value(c.watched, c.ring);
        Draw(c.drawn);
        CGlRecorder::ClearRecording();
        if (Turned(c.turn, c.limit, before, Value(c.watched, c.ring))) seen.push_back(n);
    }
    EXPECT_EQ(seen, c.draws);
}

INSTANTIATE_TEST_SUITE_P(EachMover, PlantGroupTurningTest, testing::ValuesIn(kTurningCases),
                         [](const testing::TestParamInfo<TurningCase>& info) { return std::string(info.param.name); });
