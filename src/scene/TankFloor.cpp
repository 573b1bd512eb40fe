/*
 * Builds the tank floor: a height grid in the shared g_floorGrid array is filled for a background
 * scene and compiled into one display list of tinted, textured quad strips. Setup stores the sizes
 * and textures, shapes the grid with the start shape and builds the list. ShapeForScene refills
 * and rebuilds only when the scene changes, and Draw replays the list. Scenes 0..3 each have a
 * height formula and a tint, and -1 is the start shape.
 */
#include "scene/TankFloor.h"

#include <cmath>

#include "platform/PlatformSeams.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

namespace {

// Scene value that Setup fills with. Height gives it its own cosine shape, and DrawGrid gives it
// no tint because it is outside 0..3.
constexpr int kStartShape = -1;

struct Tint {
    float r, g, b;
};
// Floor colours for scenes 0..3, indexed by the scene number in DrawGrid.
constexpr Tint kSceneTints[4] = {{0.2f, 0.2f, 0.2f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}};

}  // namespace

// The wave term grows along both grid axes. The fall shrinks linearly toward the far column. With
// columns 64 and amplitude 1, Fill passes a = 2/64 = 0.03125, so the fall is 2.0 at j 0 and
// 0.03125 at j 63.
float CTankFloor::Height(int scene, int i, int j, int columns, float a)
{
    const double wave = i + j;
    const double fall = static_cast<double>(a) * (columns - j);
    switch (scene) {
    // The start shape is flat in the last 47 columns and ripples only before them.
    case kStartShape: return j < columns - 47 ? static_cast<float>(std::cos(wave * 0.125) * fall) : 0.0f;
    case 0: return 0.0f;
    case 1: return static_cast<float>(std::sin(wave * 0.0625) * fall);
    case 2: return static_cast<float>(std::sin(wave * 0.1) * fall);
    case 3: return static_cast<float>(std::fabs(std::cos(wave * 0.05)) * fall);
    default: return 0.0f;
    }
}

void CTankFloor::Fill(int scene)
{
    if (m_nCols <= 0) return;
    // Twice the amplitude, spread over the columns, so the fall at column 0 equals 2 * amplitude.
    const float a = static_cast<float>(m_nAmplitude * 2) / m_nCols;
    // The last column is left as it is: the strips never reach it.
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < m_nCols - 1; ++j) {
            ScenePoint& p = g_floorGrid[i][j];
            // The rows are centred on x 0, and z runs from -columns up to -2.
            p.x = static_cast<float>(i - m_nRows / 2);
            p.z = static_cast<float>(j - m_nCols);
            p.y = Height(scene, i, j, m_nCols, a);
        }
    }
}

void CTankFloor::Setup(int rows, int columns, int amplitude)
{
    // Braced: the names are made in the order listed.
    Setup(rows, columns, amplitude, FloorTextures{BareTexture(), BareTexture(), BareTexture()});
}

void CTankFloor::Setup(int rows, int columns, int amplitude, const FloorTextures& textures)
{
    m_nRows = rows;
    m_nCols = columns;
    m_nAmplitude = amplitude;
    m_texWater = textures.water;
    m_texRays = textures.rays;
    m_texLightSpots = textures.lightSpots;
    const long long points = static_cast<long long>(rows) * columns;
    // The product is taken in 64 bits so large sizes cannot overflow. The box only warns, and the
    // bounds check below decides what is kept.
    if (points > static_cast<long long>(kFloorGridSide) * kFloorGridSide) ShowMessageBox("MAP SIZE ERROR", "Pelagora", MB_OK);
    if (rows < 0 || columns < 0 || rows > kFloorGridSide || columns > kFloorGridSide) {
        // The grid cannot hold it: keep an empty floor rather than draw past the grid.
        m_nRows = 0;
        m_nCols = 0;
    } else {
        Fill(kStartShape);
    }
    BuildList();
}

void CTankFloor::ShapeForScene(int scene)
{
    if (scene == m_nScene) return;
    m_nScene = scene;
    // For a scene outside 0..3 the grid keeps its last shape, but the list is still rebuilt and no
    // tint is set.
    if (scene >= 0 && scene <= 3) Fill(scene);
    BuildList();
}

void CTankFloor::Draw() { glCallList(m_nList); }

void CTankFloor::BuildList()
{
    // Only one list name is held at a time, so rebuilding frees the old one first.
    if (m_nList != 0) glDeleteLists(m_nList, 1);
    m_nList = glGenLists(1);
    glNewList(m_nList, GL_COMPILE);
    // The stretch is compiled into the list, so each Draw also scales the current matrix along x
    // by 1.5.
    glScalef(1.5f, 1.0f, 1.0f);
    DrawGrid();
    glEndList();
}

void CTankFloor::DrawGrid()
{
    if (m_nScene >= 0 && m_nScene <= 3) {
        const Tint& t = kSceneTints[m_nScene];
        glColor3f(t.r, t.g, t.b);
    }
    glBindTexture(GL_TEXTURE_2D, m_texGrid);
    const float rows = static_cast<float>(m_nRows);
    const float cols = static_cast<float>(m_nCols);
    for (int i = 0; i < m_nRows - 1; ++i) {
        glBegin(GL_QUAD_STRIP);
        for (int j = 0; j < m_nCols - 1; ++j) {
            // Texture coordinates run from 0 to just under 1, for example (rows - 1) / rows on the
            // last strip edge.
            glTexCoord2f(i / rows, j / cols);
            glVertex3fv(&g_floorGrid[i][j].x);
            glTexCoord2f((i + 1) / rows, j / cols);
            glVertex3fv(&g_floorGrid[i + 1][j].x);
        }
        glEnd();
    }
    // White is restored so the draws that follow are not tinted by the floor.
    glColor3f(1.0f, 1.0f, 1.0f);
}

}  // namespace pelagora::scene
