/*
 * Checks the tank floor's point grid, its display list and what it draws. SetUp fills the shared
 * g_floorGrid with a marker, so a test can tell which points Setup and ShapeForScene wrote.
 * Textures notes which pictures the floor would load and returns fresh texture names, and
 * FloorExtent draws the floor through GL feedback under the scene's translation and reports the
 * bounds of the captured vertices and the colour of the last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "egl/OffscreenContext.h"
#include "platform/PlatformSeams.h"
#include "scene/GlFeedback.h"
#include "scene/TankFloor.h"

using namespace pelagora::platform;
using namespace pelagora::scene;

namespace {

// Written into every grid point before each test; a point still holding it was never written.
constexpr float kUntouched = 999.0f;

class TankFloorGlTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(m_ctx.Ok());
        // Rows 0 to 100 and columns 0 to 50 inclusive, one past the 100 by 50 Setup, so a test
        // also sees that row 100 stays unwritten.
        for (int i = 0; i <= 100; ++i)
            for (int j = 0; j <= 50; ++j) g_floorGrid[i][j] = {kUntouched, kUntouched, kUntouched};
    }
    // The textures the view would make for the floor, recorded.
    FloorTextures Textures()
    {
        GLuint names[3] = {};
        for (int i = 0; i < 3; ++i) {
            // Only notes the picture's resource id and name and makes an empty texture name;
            // nothing is uploaded.
            const ScenePicture& picture = CTankFloor::kPictures[i];
            m_loads.push_back(std::to_string(picture.resourceId) + " " + picture.name);
            glGenTextures(1, &names[i]);
        }
        return {names[0], names[1], names[2]};
    }
    COffscreenContext m_ctx{64, 64};
    CTankFloor m_floor;
    std::vector<std::string> m_loads;
};

struct Extent {
    // Start values past any real coordinate, so the first vertex sets every bound.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    size_t vertices = 0;
};

// The floor as DrawScene places it, under the bottom of the tank.
Extent FloorExtent(CTankFloor& floor, float rgb[3])
{
    Extent e;
    for (const FeedbackPolygon& p : CapturePolygons([&] {
             glTranslatef(0.0f, -20.0f, -50.0f);
             floor.Draw();
         })) {
        for (const FeedbackVertex& v : p.v) {
            e.minX = std::min(e.minX, v.x);
            e.maxX = std::max(e.maxX, v.x);
            e.minY = std::min(e.minY, v.y);
            e.maxY = std::max(e.maxY, v.y);
            e.minZ = std::min(e.minZ, v.z);
            e.maxZ = std::max(e.maxZ, v.z);
            // Overwritten on each vertex, so rgb ends as the colour of the last vertex captured.
            rgb[0] = v.r;
            rgb[1] = v.g;
            rgb[2] = v.b;
            ++e.vertices;
        }
    }
    return e;
}

}  // namespace

TEST_F(TankFloorGlTest, SetupLoadsTheTexturesAndFillsTheStartShape)
{
    m_floor.Setup(100, 50, 1, Textures());
    EXPECT_EQ(m_loads, (std::vector<std::string>{"165 Water", "164 GuangXian", "262 guangban0"}));
    // No message box for a 100 by 50 map.
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_floor.Scene(), 0);
    // Points sit one unit apart from x -50 and z -50: row 10 is x -40, row 99 is x 49, column 48
    // is z -2.
    EXPECT_NEAR(g_floorGrid[10][0].y, 0.63f, 0.001f);
    EXPECT_EQ(g_floorGrid[10][0].x, -40.0f);
    EXPECT_EQ(g_floorGrid[10][0].z, -50.0f);
    EXPECT_EQ(g_floorGrid[10][3].y, 0.0f);
    EXPECT_EQ(g_floorGrid[0][48].x, -50.0f);
    EXPECT_EQ(g_floorGrid[0][48].z, -2.0f);
    EXPECT_EQ(g_floorGrid[99][0].x, 49.0f);
    EXPECT_EQ(g_floorGrid[45][10].y, 0.0f);  // where the bubbles rise
    EXPECT_EQ(g_floorGrid[100][0].x, kUntouched);
    // Background 0 from the start keeps the start shape.
    m_floor.ShapeForScene(0);
    EXPECT_NEAR(g_floorGrid[10][0].y, 0.63f, 0.001f);
}

TEST_F(TankFloorGlTest, ColumnFortyNineIsNeverWritten)
{
    m_floor.Setup(100, 50, 1, Textures());
    for (int scene : {1, 2, 3, 0, 2}) {
        m_floor.ShapeForScene(scene);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(g_floorGrid[i][49].y, kUntouched) << "scene " << scene << " row " << i;
    }
}

TEST_F(TankFloorGlTest, SceneChangesReshapeAndReplaceTheList)
{
    m_floor.Setup(100, 50, 1, Textures());
    m_floor.ShapeForScene(2);
    EXPECT_EQ(m_floor.Scene(), 2);
    EXPECT_LT(g_floorGrid[30][5].y, 0.0f);
    GLuint list = m_floor.List();
    m_floor.ShapeForScene(2);  // the same scene: nothing is rebuilt
    EXPECT_EQ(m_floor.List(), list);
    m_floor.ShapeForScene(0);  // flat only after another scene was shown
    EXPECT_EQ(m_floor.Scene(), 0);
    EXPECT_EQ(g_floorGrid[10][0].y, 0.0f);
    // The old list name is deleted when the scene changes and a new one takes its place.
    EXPECT_EQ(glIsList(list), GL_FALSE);
    EXPECT_EQ(glIsList(m_floor.List()), GL_TRUE);
    // An unknown scene keeps the points but is remembered.
    m_floor.ShapeForScene(9);
    EXPECT_EQ(m_floor.Scene(), 9);
    EXPECT_EQ(g_floorGrid[10][0].y, 0.0f);
}

TEST_F(TankFloorGlTest, ExtentAndTintThroughFeedback)
{
    m_floor.Setup(100, 50, 1, Textures());
    struct Case {
        int scene;
        float r, g, b;
    } cases[] = {{0, 0.2f, 0.2f, 0.2f}, {1, 0, 0, 1}, {2, 1, 0, 1}, {3, 0, 1, 1}};
    for (const Case& c : cases) {
        // Scene 0 is the state Setup left, so only the others are reshaped.
        if (c.scene != 0) m_floor.ShapeForScene(c.scene);
        float rgb[3] = {-1, -1, -1};
        Extent e = FloorExtent(m_floor, rgb);
        ASSERT_GT(e.vertices, 0u);
        // Every scene gives the same extent: x is the grid's -50..49 times 1.5, z its -50..-2
        // shifted by the -50 translation to -100..-52.
        EXPECT_FLOAT_EQ(e.minX, -75.0f) << c.scene;
        EXPECT_FLOAT_EQ(e.maxX, 73.5f);
        EXPECT_NEAR(e.minZ, -100.0f, 1e-3);
        EXPECT_NEAR(e.maxZ, -52.0f, 1e-3);
        EXPECT_NEAR(rgb[0], c.r, 1e-3);
        EXPECT_NEAR(rgb[1], c.g, 1e-3);
        EXPECT_NEAR(rgb[2], c.b, 1e-3);
        // Scene 3 stays at or above the -20 translation, while scenes 1 and 2 dig below it.
        if (c.scene == 3) {
            EXPECT_GE(e.minY, -20.0f);
        } else if (c.scene != 0) {
            EXPECT_LT(e.minY, -20.5f);
        }
    }
    // The grid ends with the colour back to white.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[2], 1.0f);
}

TEST_F(TankFloorGlTest, OversizedMapIsRefusedAndNotFilled)
{
    // The box speaks of the point count; the grid's sides decide what is filled.
    struct Case {
        int rows, cols;
        bool box, refused;
    } cases[] = {{1001, 3, false, true},   {3, 1001, false, true},  {2000, 2000, true, true},
                 {1000, 1001, true, true}, {1000, 3, false, false}, {3, 1000, false, false},
                 {1000, 1000, false, false}};
    // 1000 by 1000 is 1,000,000 points with no box, 1000 by 1001 is 1,001,000 with one; 1001 by 3
    // is refused for its side alone, with no box.
    for (const Case& c : cases) {
        m_boxes.clear();
        // Only point [0][0] is reset, since that is where a refused or filled grid shows.
        g_floorGrid[0][0] = {kUntouched, kUntouched, kUntouched};
        CTankFloor floor;
        floor.Setup(c.rows, c.cols, 1);
        ASSERT_EQ(m_boxes.size(), c.box ? 1u : 0u) << c.rows << "x" << c.cols;
        if (c.box) {
            EXPECT_EQ(m_boxes[0].text, "MAP SIZE ERROR");
            EXPECT_EQ(m_boxes[0].style, MB_OK);
        }
        if (c.refused) {
            EXPECT_EQ(g_floorGrid[0][0].x, kUntouched);
            float rgb[3];
            // A refused floor draws no vertices.
            EXPECT_EQ(FloorExtent(floor, rgb).vertices, 0u);
            floor.ShapeForScene(2);  // still nothing past the grid
            EXPECT_EQ(g_floorGrid[0][0].x, kUntouched);
        } else {
            EXPECT_NE(g_floorGrid[0][0].x, kUntouched);
        }
    }
}
