#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "egl/OffscreenContext.h"
#include "fish/FishSockeyeSalmon.h"
#include "fish/FishBlueTang.h"
#include "fish/FishSpecies.h"
#include "geometry/PartMesh.h"
#include "plants/PlantAjisai.h"
#include "plants/PlantCalla.h"
#include "plants/PlantCattleya.h"
#include "plants/PlantGrass.h"
#include "plants/PlantGroup.h"
#include "plants/PlantHoteiAT.h"
#include "plants/PlantKikuM.h"
#include "platform/RuntimeRand.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"
#include "view/OffscreenViewHost.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::plants;
using namespace pelagora::platform;
using namespace pelagora::scene;
using namespace pelagora::settings;
using namespace pelagora::view;

// The part meshes drawn from client arrays must give the picture that their
// glBegin/glEnd strips give, to the last bit: same primitives, same vertices,
// same order, same state left behind. Each case renders the same scene from
// the same random sequence twice, once per path, and compares the pixels.

namespace {

// The program's globals that a frame reads and changes. A view made after
// another starts from what the first left (the shadow texture's size, the
// sway, the floor ...), so both paths start from one saved copy.
struct FrameGlobals {
    std::vector<ScenePoint> floorGrid = std::vector<ScenePoint>(kFloorGridSide * kFloorGridSide);  // 12 MB: not on the stack
    uint8_t ownMusic = g_ownMusicOn;
    int mouthCalls = CFishBlueTang::s_nMouthCalls;
    // The plants' class-wide sway.
    bool ajisaiBendUp = CPlantAjisai::s_bBendUp, kikuMBendUp = CPlantKikuM::s_bBendUp;
    float callaSway = CPlantCalla::s_fSway, cattleyaSway = CPlantCattleya::s_fSway;
    bool callaSwayUp = CPlantCalla::s_bSwayUp, cattleyaSwayUp = CPlantCattleya::s_bSwayUp;
    float grassPhase = CPlantGrass::s_fWavePhase, groupPhase = CPlantGroup::s_fRipplePhase;
    int grassCount = CPlantGrass::s_nWaveCount, groupCount = CPlantGroup::s_nRippleCount;
    unsigned char groupTiltDown = CPlantGroup::s_bTiltDown;

    FrameGlobals()
    {
        std::memcpy(floorGrid.data(), g_floorGrid, sizeof g_floorGrid);
    }
    void Restore() const
    {
        std::memcpy(g_floorGrid, floorGrid.data(), sizeof g_floorGrid);
        g_ownMusicOn = ownMusic;
        CFishBlueTang::s_nMouthCalls = mouthCalls;
        CPlantAjisai::s_bBendUp = ajisaiBendUp;
        CPlantKikuM::s_bBendUp = kikuMBendUp;
        CPlantCalla::s_fSway = callaSway;
        CPlantCattleya::s_fSway = cattleyaSway;
        CPlantCalla::s_bSwayUp = callaSwayUp;
        CPlantCattleya::s_bSwayUp = cattleyaSwayUp;
        CPlantGrass::s_fWavePhase = grassPhase;
        CPlantGroup::s_fRipplePhase = groupPhase;
        CPlantGrass::s_nWaveCount = grassCount;
        CPlantGroup::s_nRippleCount = groupCount;
        CPlantGroup::s_bTiltDown = groupTiltDown;
    }
};

// Pixels that differ from the clear colour: a picture with nothing on it
// would compare equal without saying anything.
size_t Covered(const std::vector<uint8_t>& rgba, const uint8_t clear[4])
{
    size_t n = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] != clear[0] || rgba[i + 1] != clear[1] || rgba[i + 2] != clear[2]) ++n;
    return n;
}

size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3]) ++n;
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) / 4;
}

enum class Plants { None, Level, Every };

// Keeps the pictures where a person can look at them when asked to.
void Keep(const COffscreenContext& ctx, const std::string& name)
{
    if (const char* dir = std::getenv("PELAGORA_SHOTS_DIR")) ctx.SavePng((std::string(dir) + "/" + name + ".png").c_str());
}

class PartDrawPathGl : public TestEnvironment {
protected:
    // The running program's frames at a level, from a fresh start.
    std::vector<uint8_t> LevelFrame(PartDrawPath path, int level, int frames, Plants plants, const std::string& shot)
    {
        PartDrawPathScope scope(path);
        CRuntimeRand::Reset();
        COffscreenViewHost host(480, 300);
        auto view = std::make_unique<CAquariumView>();
        EXPECT_TRUE(view->OnCreate(&host));
        view->OnSize(480, 300);
        if (level) view->SetupLevel(level);
        for (int& count : ViewTestAccess::Settings(*view).plantCounts)
            if (plants != Plants::Level) count = plants == Plants::Every ? 1 : 0;
        for (int i = 0; i < frames; ++i) {
            GameTestAccess::SetScore(ViewTestAccess::Game(*view), 0);
            GameTestAccess::SetLives(ViewTestAccess::Game(*view), 3);
            view->OnTimer(1);
        }
        std::vector<uint8_t> pixels = host.m_context.ReadRgba();
        Keep(host.m_context, shot);
        view->OnDestroy();
        return pixels;
    }
};

// A fish of the slot under light and fog, textured with a checker so that
// texture coordinates, normals and positions all show in the picture.
std::vector<uint8_t> SpeciesPicture(const FishSpeciesEntry& species, PartDrawPath path, COffscreenContext& ctx)
{
    PartDrawPathScope scope(path);
    CRuntimeRand::Reset();
    std::unique_ptr<CFishBase> fish = species.create();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    // The player's fish takes its size from the grace count: 6 at rest, too
    // large for this camera.
    if (auto* player = dynamic_cast<CFishSockeyeSalmon*>(fish.get())) player->m_nGraceFrames = 150;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.4, 0.4, -0.4, 0.4, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Several frames: the waves bend the parts, and each frame draws them anew.
    for (int frame = 0; frame < 12; ++frame) {
        glPushMatrix();
        glTranslatef(0.0f, -1.0f, -14.0f);
        fish->Draw(0);
        fish->m_fPosX = 0.0f;
        glPopMatrix();
    }
    // Something drawn after the fish with no normal or texture coordinate of its
    // own shows what the fish left current.
    glBegin(GL_TRIANGLES);
    glVertex3f(-12.0f, 10.0f, -40.0f);
    glVertex3f(-8.0f, 10.0f, -40.0f);
    glVertex3f(-10.0f, 13.0f, -40.0f);
    glEnd();
    glFinish();
    return ctx.ReadRgba();
}

GLuint CheckerTexture()
{
    std::vector<uint8_t> texels(32 * 32 * 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* t = &texels[(y * 32 + x) * 3];
            t[0] = static_cast<uint8_t>(x * 8);
            t[1] = static_cast<uint8_t>(y * 8);
            t[2] = ((x / 4 + y / 4) & 1) ? 255 : 40;
        }
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 32, 32, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    return tex;
}

} // namespace

namespace {

// Level 9's own row of plants is left out of its long run; with every
// plant kind on, the plants' class-wide sway starts both runs alike.
struct LevelCase {
    int level, frames;
    Plants plants;
};
const LevelCase kLevelCases[] = {{0, 1, Plants::Level}, {0, 60, Plants::Level}, {9, 30, Plants::None}, {9, 1, Plants::Every}, {9, 20, Plants::Every}};

std::string LevelCaseName(const LevelCase& c)
{
    return "level" + std::to_string(c.level) + "-frame" + std::to_string(c.frames) +
           (c.plants == Plants::Every ? "-every-plant" : "");
}

void PrintTo(const LevelCase& c, std::ostream* os) { *os << LevelCaseName(c); }

// One case a process: each starts the whole view twice.
class PartDrawPathLevel : public PartDrawPathGl, public ::testing::WithParamInterface<LevelCase> {};

}  // namespace

TEST_P(PartDrawPathLevel, FramesAreTheSameFromArrays)
{
    const LevelCase& c = GetParam();
    const std::string name = LevelCaseName(c);
    const FrameGlobals start;
    const std::vector<uint8_t> immediate = LevelFrame(PartDrawPath::Immediate, c.level, c.frames, c.plants, name + "-immediate");
    start.Restore();
    const std::vector<uint8_t> arrays = LevelFrame(PartDrawPath::Arrays, c.level, c.frames, c.plants, name + "-arrays");
    ASSERT_EQ(immediate.size(), 480u * 300u * 4u);
    EXPECT_EQ(Differing(immediate, arrays), 0u) << name;
    EXPECT_TRUE(immediate == arrays) << name;
}

INSTANTIATE_TEST_SUITE_P(PartDrawPathGl, PartDrawPathLevel, ::testing::ValuesIn(kLevelCases),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             std::string name = LevelCaseName(info.param);
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

TEST_F(PartDrawPathGl, EverySpeciesIsTheSameFromArrays)
{
    COffscreenContext ctx(320, 200);
    ASSERT_TRUE(ctx.Ok());
    const GLuint tex = CheckerTexture();
    const uint8_t black[4] = {0, 0, 0, 255};
    int count = 0;
    const FishSpeciesEntry* table = FishSpeciesTable(&count);
    int slotsSeen = 0;
    for (int i = 0; i < count; ++i) {
        const FishSpeciesEntry& species = table[i];
        if (species.slot >= 0) ++slotsSeen;
        glBindTexture(GL_TEXTURE_2D, tex);
        const std::vector<uint8_t> immediate = SpeciesPicture(species, PartDrawPath::Immediate, ctx);
        Keep(ctx, std::string("species-") + species.name + "-immediate");
        const std::vector<uint8_t> arrays = SpeciesPicture(species, PartDrawPath::Arrays, ctx);
        Keep(ctx, std::string("species-") + species.name + "-arrays");
        EXPECT_GT(Covered(immediate, black), 300u) << species.name << ": the fish is not in the picture";
        EXPECT_EQ(Differing(immediate, arrays), 0u) << species.name;
    }
    EXPECT_GE(slotsSeen, 24);
    glDeleteTextures(1, &tex);
}
