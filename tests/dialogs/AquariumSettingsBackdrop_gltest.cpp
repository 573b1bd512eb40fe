#include <gtest/gtest.h>

#include "common/TestEnvironment.h"
#include "dialogs/AquariumSettingsForm.h"
#include "egl/BackdropView.h"
#include "egl/OffscreenContext.h"
#include "scene/SceneDrawing.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::dialogs;
using namespace pelagora::scene;
using namespace pelagora::settings;

namespace {

// The dialog's choices reach the backdrop the scene draws: a saved choice is
// what the next frame shows.
class AquariumSettingsBackdrop : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(m_ctx.Ok());
        // As the program starts: the defaults, then the dialog opens over them.
        m_live.WriteDefaults();
        m_form.LoadSettings();
        m_form.SaveSettings();
    }
    // One frame's backdrop, looked at straight on so that it fills the picture.
    void DrawFrame()
    {
        LookAtBackdrop(m_ctx);
        m_scene.DrawBackdrop();
        glFinish();
    }

    COffscreenContext m_ctx{64, 64};
    // The scene draws from the live record.
    CLiveSettings m_live;
    CAquariumSettingsForm m_form{m_live};
    CSceneDrawing m_scene{m_live.Record()};
};

}  // namespace

TEST_F(AquariumSettingsBackdrop, FixedColourChosenInTheDialogFillsTheBackdrop)
{
    // The file asked for the automatic cycle: its colours move from frame to frame.
    DrawFrame();
    const uint32_t cycling = m_ctx.Pixel(32, 32);
    for (int i = 0; i < 50; ++i) DrawFrame();
    EXPECT_NE(m_ctx.Pixel(32, 32), cycling);

    m_form.OnBackFixed();
    m_form.OnColour(1016, 0x3399CC);  // red 0xCC, green 0x99, blue 0x33
    m_form.SaveSettings();
    DrawFrame();
    for (auto [x, y] : {std::pair{32, 32}, {0, 0}, {63, 63}}) ExpectRgb(m_ctx.Pixel(x, y), 0xCC, 0x99, 0x33, 0);
    DrawFrame();
    ExpectRgb(m_ctx.Pixel(32, 32), 0xCC, 0x99, 0x33, 0);

    // Unchanged through a save that chooses nothing new.
    m_form.OnColour(1016, std::nullopt);
    m_form.SaveSettings();
    DrawFrame();
    ExpectRgb(m_ctx.Pixel(5, 40), 0xCC, 0x99, 0x33, 0);
}

TEST_F(AquariumSettingsBackdrop, ManualGradientRunsFromTheSecondColourUpToTheFirst)
{
    // The file's pair: "BACK COLOR1" green at the top, "BACK COLOR2" red at the bottom.
    m_form.OnBackGradient();
    m_form.SaveSettings();
    DrawFrame();
    ExpectRgb(m_ctx.Pixel(32, 0), 253, 2, 0, 3);   // bottom row
    ExpectRgb(m_ctx.Pixel(32, 63), 2, 253, 0, 3);  // top row
    ExpectRgb(m_ctx.Pixel(32, 32), 126, 129, 0, 4);
    // The same every frame: nothing cycles.
    DrawFrame();
    ExpectRgb(m_ctx.Pixel(32, 63), 2, 253, 0, 3);

    // New colours for both ends.
    m_form.OnColour(1019, 0xFF0000);  // top: blue
    m_form.OnColour(1020, 0x00FFFF);  // bottom: yellow
    m_form.SaveSettings();
    DrawFrame();
    ExpectRgb(m_ctx.Pixel(10, 0), 253, 253, 2, 3);
    ExpectRgb(m_ctx.Pixel(10, 63), 2, 2, 253, 3);
}
