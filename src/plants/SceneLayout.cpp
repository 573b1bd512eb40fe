/*
 * Lays out the tank's plants, decorations and picking strips at start-up, then compiles the still
 * scenery into display lists. The four ten-plant kinds are first scaled and placed on the floor
 * grid from random draws, then overwritten from fixed tables. Those draws are still made, so later
 * steps see the same random sequence, and each draw is its own statement so its order is fixed.
 * Single plants stand on fixed or drawn floor cells, and decorations take drawn scales and turns.
 * BuildSceneLists records objects 1 to 9 of each kind at their places.
 */
#include "plants/SceneLayout.h"

#include "platform/RuntimeRand.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {
// A table entry: where a plant stands, and its three plant-scale factors.
struct PlacedScale {
    PlantPos pos;
    float sx, sy, sz;
};

// Where the ring plants finally stand, replacing their provisional places.
// Tuwabuki scales are stored at half their table size.
const PlacedScale kSyagaTable[10] = {
    {{-40, 1.640289f, -35}, 1.1f, 1.3f, 0.05f},    {{-42, -1.354863f, -21}, 0.45f, 0.29f, 0.05f},
    {{-56, 0.410822f, -30}, 0.65f, 0.24f, 0.05f},  {{-56, -0.698706f, -17}, 0.55f, 0.22f, 0.05f},
    {{-80, -0.682001f, -22}, 0.5f, 0.26f, 0.05f},  {{-61, -0.208034f, -19}, 0.85f, 0.24f, 0.05f},
    {{-49, -1.287652f, -30}, 0.5f, 0.25f, 0.05f},  {{-65, 0.028019f, -31}, 0.7f, 0.26f, 0.05f},
    {{-48, -1.116201f, -9}, 0.6f, 0.26f, 0.05f},   {{-65, -0.02173f, -20}, 0.8f, 0.22f, 0.05f},
};
const PlacedScale kTuwabukiTable[10] = {
    {{-30, 5.39818f, -34}, 1.5f, 3.5f, 0.025f},    {{-19, 0.168314f, -12}, 0.36f, 0.38f, 0.025f},
    {{16, 0.132147f, -7}, 0.52f, 0.66f, 0.025f},   {{11, -0.719263f, -11}, 0.48f, 0.3f, 0.025f},
    {{-20, -1.160823f, -22}, 0.52f, 0.34f, 0.025f}, {{21, 0.037879f, -26}, 0.4f, 0.66f, 0.025f},
    {{11, -0.270141f, -21}, 0.52f, 0.3f, 0.025f},  {{-31, -0.656353f, -20}, 0.48f, 0.5f, 0.025f},
    {{-16, 0.660746f, -27}, 0.2f, 0.66f, 0.025f},  {{-13, 0.297815f, -25}, 0.28f, 0.46f, 0.025f},
};
// Clumps along the right half of the back, flat in depth like the others
// (a depth of 0 would leave their model-view matrix singular).
const PlacedScale kKatakuriTable[10] = {
    {{20, 0.6f, -33}, 1.0f, 1.0f, 0.05f},       {{12, -0.4f, -18}, 0.6f, 0.24f, 0.05f},
    {{18, -0.6f, -24}, 0.6f, 0.3f, 0.05f},       {{24, -0.5f, -15}, 0.6f, 0.22f, 0.05f},
    {{29, -0.3f, -27}, 0.6f, 0.36f, 0.05f},      {{33, -0.6f, -20}, 0.6f, 0.26f, 0.05f},
    {{6, -0.5f, -29}, 0.6f, 0.32f, 0.05f},       {{15, -0.2f, -31}, 0.6f, 0.38f, 0.05f},
    {{27, -0.6f, -12}, 0.6f, 0.2f, 0.05f},       {{36, -0.4f, -25}, 0.6f, 0.28f, 0.05f},
};
// Fans scattered over the left and middle of the back; scales stored at a
// sixth of their table size.
const PlacedScale kTeteTeteTable[10] = {
    {{-10, 0.2f, -30}, 0.5f, 0.6f, 0.05f},           {{-36, -0.8f, -14}, 0.3f, 0.45f, 0.05f},
    {{-28, -0.6f, -25}, 0.35f, 0.4f, 0.05f},         {{-22, -0.9f, -11}, 0.25f, 0.35f, 0.05f},
    {{-14, -0.5f, -28}, 0.4f, 0.5f, 0.05f},          {{-6, -0.7f, -19}, 0.3f, 0.4f, 0.05f},
    {{2, -0.4f, -32}, 0.35f, 0.55f, 0.05f},          {{-40, -0.6f, -30}, 0.3f, 0.5f, 0.05f},
    {{-18, -0.8f, -8}, 0.25f, 0.3f, 0.05f},          {{-2, -0.6f, -24}, 0.4f, 0.45f, 0.05f},
};

// The small fans of scenery list 9.
const float kSmallFanPlaces[12][3] = {
    {20.6f, -18.2f, -67.5003f},      {21.4f, -18.8f, -67.1003f},      {18.899f, -17.099f, -68.6f},
    {19.699f, -17.699f, -67.8f},     {22.2f, -19.3f, -66.4f},         {23.8f, -20.3f, -65.5f},
    {-32.9001f, -18.5f, -67.5f},     {-34.1001f, -19.3999f, -65.7999f}, {-32.3f, -17.6999f, -68.4f},
    {-31.7999f, -16.8998f, -69.7f},  {-31.1998f, -16.1997f, -70.0f},  {-30.4997f, -15.5996f, -71.7f},
};

// Sets all ten entries, object 0 included. It must run after the random placement, whose results
// it throws away. The return value of Init is ignored.
template <class Plant>
void ApplyTable(Plant* plants, PlantPos* positions, const PlacedScale* table)
{
    for (int i = 0; i < 10; ++i) {
        positions[i] = table[i].pos;
        plants[i].m_plantScale[0] = table[i].sx;
        plants[i].m_plantScale[1] = table[i].sy;
        plants[i].m_plantScale[2] = table[i].sz;
        plants[i].Init();
    }
}

void SetScale(float* scale, float x, float y, float z)
{
    scale[0] = x;
    scale[1] = y;
    scale[2] = z;
}

// The floor cell a decoration once asked for: drawn, never used.
void DrawUnusedCell(int rowRange, int colRange)
{
    // Two draws, row range first, are used up only to keep the sequence.
    static_cast<void>(rt_rand() % rowRange);
    static_cast<void>(rt_rand() % colRange);
}

// m when the sign draw is odd, -m when it is even.
float SignedDraw(int range)
{
    // The sign is drawn before the size. A sign draw of 7 with m of 3 gives 3; a sign draw of 8
    // gives -3. A range of 10 gives -9 to 9.
    const int sign = rt_rand();
    const int m = rt_rand() % range;
    return static_cast<float>(sign % 2 ? m : -m);
}

float Draw45() { return static_cast<float>(rt_rand() % 45); }

// Any value modulo 1 is 0, so this always returns 0, but it still uses up one draw.
float DrawMod1() { return static_cast<float>(rt_rand() % 1); }

// Sets a decoration up with the scale and rotation the layout drew for it.
template <class Decoration>
void InitAtLayout(Decoration& o)
{
    // Passes the scale, then the rotation, each as x, y, z.
    o.Init(o.m_layoutScale[0], o.m_layoutScale[1], o.m_layoutScale[2], o.m_layoutRotation[0], o.m_layoutRotation[1],
           o.m_layoutRotation[2]);
}

}  // namespace

namespace {

void PlaceOnCell(const FloorGrid& floor, PlantPos& pos, float scaleY, int row, int col)
{
    const ScenePoint& g = floor[row][col];
    pos.x = g.x;
    // Plants with a y scale below 0.95 sink and taller ones rise. A scaleY of 0.2 gives g.y -
    // 0.825; a scaleY of 2.0 gives g.y + 1.155. row and col index the grid without a check.
    pos.y = static_cast<float>(g.y - (0.95 - scaleY) * 1.1);
    pos.z = g.z;
}

// Truncates the float width toward zero; it serves as a row range for the floor grid.
int TankWidth(const SceneTank& tank) { return static_cast<int>(tank.right - tank.left); }

}  // namespace

void CSceneLayout::LayOutRingPlants(const FloorGrid& floor, const SceneTank& tank)
{
    const int w = TankWidth(tank);
    // For example, a w of 90 gives a third of 30.
    const int third = w / 3;

    // Syaga: object 0 fixed, the others drawn.
    SetScale(m_syagaPlants[0].m_plantScale, 1.5f, 2.0f, 0.05f);
    // Row w / 2 - 40 needs a w of at least 80 to be a valid index.
    PlaceOnCell(floor, m_syagaPos[0], 2.0f, w / 2 - 40, 15);
    for (int i = 1; i < 10; ++i) {
        float* s = m_syagaPlants[i].m_plantScale;
        // Each plant takes four draws in this order: x scale 0.4 to 0.85, y scale 0.2 to 0.29, row
        // 0 to third - 1, column 15 to 44.
        s[0] = static_cast<float>((rt_rand() % 10) * 0.05 + 0.4);
        s[1] = static_cast<float>((rt_rand() % 10) * 0.01 + 0.2);
        s[2] = 0.05f;
        const int row = rt_rand() % third;
        const int col = rt_rand() % 30 + 15;
        PlaceOnCell(floor, m_syagaPos[i], s[1], row, col);
    }
    // Replaces every Syaga place and scale just drawn, object 0's as well.
    ApplyTable(m_syagaPlants, m_syagaPos, kSyagaTable);

    {
        SetScale(m_katakuriPlants[0].m_plantScale, 1.0f, 1.0f, 0.05f);
        // The row is drawn over the full width w, then the column; the Katakuri table later
        // replaces this place.
        const int row = rt_rand() % w;
        const int col = rt_rand() % 30 + 15;
        PlaceOnCell(floor, m_katakuriPos[0], 1.0f, row, col);
    }
    // Truncated: a third of 30 gives 54, so rows run from 54 to 83.
    const int rightThird = static_cast<int>(third * 1.8);
    for (int i = 1; i < 10; ++i) {
        float* s = m_katakuriPlants[i].m_plantScale;
        // Only the y scale is drawn here (0.2 to 0.38). With a single draw in the argument list,
        // the order of draws is not in doubt.
        SetScale(s, 0.6f, static_cast<float>((rt_rand() % 10) * 0.02 + 0.2), 0.0f);
        const int row = rt_rand() % third + rightThird;
        const int col = rt_rand() % 30 + 15;
        PlaceOnCell(floor, m_katakuriPos[i], s[1], row, col);
    }
    ApplyTable(m_katakuriPlants, m_katakuriPos, kKatakuriTable);

    // TeteTete has no provisional places: its table alone sets them.
    ApplyTable(m_teteTetePlants, m_teteTetePos, kTeteTeteTable);

    {
        // A y scale of 7 lifts the plant above its cell by (7 - 0.95) * 1.1 = 6.655.
        SetScale(m_tuwabukiPlants[0].m_plantScale, 3.0f, 7.0f, 0.05f);
        const int row = rt_rand() % w;
        const int col = rt_rand() % 30 + 15;
        PlaceOnCell(floor, m_tuwabukiPos[0], 7.0f, row, col);
    }
    for (int i = 1; i < 10; ++i) {
        float* s = m_tuwabukiPlants[i].m_plantScale;
        // x scale 0.4 to 1.12 and y scale 0.6 to 1.32; the rows fill the middle third.
        s[0] = static_cast<float>((rt_rand() % 10) * 0.08 + 0.4);
        s[1] = static_cast<float>((rt_rand() % 10) * 0.08 + 0.6);
        s[2] = 0.05f;
        const int row = third + rt_rand() % third;
        const int col = rt_rand() % 30 + 15;
        PlaceOnCell(floor, m_tuwabukiPos[i], s[1], row, col);
    }
    ApplyTable(m_tuwabukiPlants, m_tuwabukiPos, kTuwabukiTable);
}

void CSceneLayout::LayOutSinglePlants(const FloorGrid& floor, const SceneTank& tank,
                                      const PlantTextureLoader& loadPicture)
{
    const int w = TankWidth(tank);
    SetScale(m_kikuM.m_plantScale, 0.8f, 1.5f, 0.05f);
    {
        const int row = rt_rand() % w;
        const int col = rt_rand() % 30 + 15;
        // KikuM takes two draws, row then column, before its picture loads.
        PlaceOnCell(floor, m_kikuMPos, 1.5f, row, col);
    }
    m_kikuM.LoadTexture(loadPicture);

    SetScale(m_ajisai.m_plantScale, 1.6f, 1.6f, 0.04f);
    PlaceOnCell(floor, m_ajisaiPos, 1.6f, w / 2 - 17, 20);
    m_ajisai.Init();

    SetScale(m_hasu.m_plantScale, 1.2f, 1.8f, 0.03f);
    PlaceOnCell(floor, m_hasuPos, 1.8f, w / 2 + 10, 15);
    m_hasu.Init();

    SetScale(m_cattleya.m_plantScale, 4, 4, 4);
    // Cattleya, Calla and HoteiAT share Ajisai's cell. At scale 4 they stand (4 - 0.95) * 1.1 =
    // 3.355 above it.
    PlaceOnCell(floor, m_cattleyaPos, 4, w / 2 - 17, 20);
    m_cattleya.Init();

    SetScale(m_calla.m_plantScale, 4, 4, 4);
    PlaceOnCell(floor, m_callaPos, 4, w / 2 - 17, 20);
    m_calla.Init();

    SetScale(m_hoteiAT.m_plantScale, 4, 4, 4);
    PlaceOnCell(floor, m_hoteiATPos, 4, w / 2 - 17, 20);
    m_hoteiAT.Init();
}

void CSceneLayout::LayOutDecorations(const SceneTank& tank)
{
    const int w = TankWidth(tank);
    // Each in the order scale, rotation, cell; argument lists would leave
    // the order of the draws to the compiler, so every draw is its own statement.
    {
        CPlantLeafCluster& o = m_leafCluster;
        // Scales run 15.5 to 19.5, 15.4 to 19.4 and 15.05 to 19.05. This decoration takes eleven
        // draws in all.
        o.m_layoutScale[0] = static_cast<float>(rt_rand() % 5 + 15.5);
        o.m_layoutScale[1] = static_cast<float>(rt_rand() % 5 + 15.4);
        o.m_layoutScale[2] = static_cast<float>(rt_rand() % 5 + 15.05);
        o.m_layoutRotation[0] = SignedDraw(10);
        o.m_layoutRotation[1] = SignedDraw(10);
        o.m_layoutRotation[2] = SignedDraw(5);
        // Uses ranges w - 5 and 20, where the others use w and 30. The fixed position set next
        // gives the place.
        DrawUnusedCell(w - 5, 20);
        m_leafClusterPos = {37, 8, -25};
        InitAtLayout(o);
    }
    {
        CDecorQuad& o = m_decorQuad;
        o.m_layoutScale[0] = static_cast<float>(rt_rand() % 5 + 10.5);
        o.m_layoutScale[1] = static_cast<float>(rt_rand() % 5 + 10.4);
        o.m_layoutScale[2] = static_cast<float>(rt_rand() % 5 + 10.05);
        // These rotations are always 0, but each one takes a draw.
        o.m_layoutRotation[0] = DrawMod1();
        o.m_layoutRotation[1] = DrawMod1();
        o.m_layoutRotation[2] = DrawMod1();
        DrawUnusedCell(w, 30);
        m_decorQuadPos = {-55, 5, -40};
        InitAtLayout(o);
    }
    {
        CPlantLayerLists& o = m_layerLists;
        // The scale is fixed; only the rotations and the unused cell take draws here.
        SetScale(o.m_layoutScale, 10.5f, 10.4f, 10.05f);
        o.m_layoutRotation[0] = Draw45();
        o.m_layoutRotation[1] = Draw45();
        o.m_layoutRotation[2] = Draw45();
        DrawUnusedCell(w, 30);
        m_layerListsPos = {8, 3, -32};
        InitAtLayout(o);
    }
    {
        CPlantHoteiATMesh& o = m_hoteiATMesh;
        SetScale(o.m_layoutScale, 20.5f, 10.4f, 20.05f);
        o.m_layoutRotation[0] = DrawMod1();
        o.m_layoutRotation[1] = DrawMod1();
        o.m_layoutRotation[2] = DrawMod1();
        DrawUnusedCell(w, 30);
        m_hoteiATMeshPos = {22, 0, -20};
        InitAtLayout(o);
    }
    {
        CPlantGrass& o = m_grass;
        o.m_layoutScale[0] = static_cast<float>(rt_rand() % 10 + 50.5);
        o.m_layoutScale[1] = static_cast<float>(rt_rand() % 5 + 50.4);
        o.m_layoutScale[2] = static_cast<float>(rt_rand() % 10 + 50.05);
        o.m_layoutRotation[0] = Draw45();
        o.m_layoutRotation[1] = Draw45();
        o.m_layoutRotation[2] = Draw45();
        DrawUnusedCell(w, 30);
        m_grassPos = {-60, 2, -20};
        InitAtLayout(o);
    }
    {
        CPlantBed& o = m_plantBed;
        SetScale(o.m_layoutScale, 20.5f, 20.4f, 20.05f);
        o.m_layoutRotation[0] = DrawMod1();
        o.m_layoutRotation[1] = DrawMod1();
        o.m_layoutRotation[2] = DrawMod1();
        DrawUnusedCell(w, 30);
        m_plantBedPos = {-25, 9, -50};
        InitAtLayout(o);
    }
}

void CSceneLayout::PlacePickingStrips(const SceneTank& tank)
{
    const int w = TankWidth(tank);
    const int h = static_cast<int>(tank.top - tank.bottom);
    const int hs = static_cast<int>(h * 1.5);
    // Places 101 strips from left to left + 100w/101; a w of 90 spaces them about 0.89 apart. k *
    // w is multiplied as ints before the cast.
    for (int k = 0; k <= 100; ++k)
        m_stripX[k] = {static_cast<float>(k * w) / 101.0f + tank.left, 0.0f, -77.5f};
    // Places 51 strips over one and a half tank heights from the bottom: an h of 40 gives an hs of
    // 60 and a spacing of 1.2.
    for (int k = 0; k <= 50; ++k)
        m_stripY[k] = {0.0f, static_cast<float>(k * hs) / 50.0f + tank.bottom, -77.5f};
}

void CSceneLayout::SweepPickingStrips(const SceneTank& tank)
{
    // The flag is tested before each strip moves. Once a strip is past a wall, it and the strips
    // after it move the new way in this pass, while the earlier strips have already moved the old
    // way.
    for (PlantPos& strip : m_stripX) {
        // From the flags' first values, the x strips start toward -x and the y strips start
        // upward.
        if (strip.x < tank.left - 1.0f) m_bStripXForward = 1;
        if (strip.x > tank.right + 1.0f) m_bStripXForward = 0;
        strip.x += m_bStripXForward ? 0.1f : -0.1f;
    }
    for (PlantPos& strip : m_stripY) {
        if (strip.y < tank.bottom - 1.0f) m_bStripYForward = 1;
        if (strip.y > tank.top + 1.0f) m_bStripYForward = 0;
        strip.y += m_bStripYForward ? 0.1f : -0.1f;
    }
}

void CSceneLayout::PlaceBubbleEmitter(const FloorGrid& floor, const SceneTank& tank)
{
    const ScenePoint& g = floor[TankWidth(tank) / 2 - 5][10];
    // Uses cell (w / 2 - 5, 10): y is the tank bottom minus the cell height minus 5, and z is the
    // back plus the cell depth.
    m_bubbleEmitterPos = {g.x, tank.bottom - g.y - 5.0f, tank.back + g.z};
}

void CSceneLayout::BuildStillLists(const SceneTank& tank)
{
    // Passes all six tank bounds, as left, right, top, bottom, back, front.
    m_hakuMokuren.BuildLists(tank.left, tank.right, tank.top, tank.bottom, tank.back, tank.front);
    m_decorScenery.BuildLists();
    m_plantGroup.Setup();
}

void CSceneLayout::BuildSceneLists(const SceneTank& tank, GLuint smallFanTexture, StripShape stripX,
                                   StripShape stripY)
{
    auto compile = [this](int entry, auto&& body) {
        // The new name is stored before compiling, so m_sceneLists keeps the names in entry order,
        // whatever order the lists are built in.
        m_sceneLists[entry] = glGenLists(1);
        glNewList(m_sceneLists[entry], GL_COMPILE);
        // Runs in GL_COMPILE mode: the GL calls are recorded, but plant code such as StepWave runs
        // now, so each list holds one still frame.
        body();
        glEndList();
    };
    auto placeEach = [](const PlantPos* pos, float dx, float dy, float dz, auto&& draw) {
        // Starts at 1, so object 0 of each kind is left out of its list.
        for (int i = 1; i < 10; ++i) {
            glPushMatrix();
            glTranslatef(pos[i].x + dx, dy + pos[i].y, dz + pos[i].z);
            draw(i);
            glPopMatrix();
        }
    };

    compile(0, [&] {
        // List 0 places the Syagas one unit above the bottom, drawn through DrawStatic.
        placeEach(m_syagaPos, 0, tank.bottom + 1, tank.back, [&](int i) { m_syagaPlants[i].DrawStatic(); });
    });
    compile(1, [&] {
        placeEach(m_katakuriPos, 10, tank.bottom, tank.back, [&](int i) { m_katakuriPlants[i].Draw(); });
    });
    compile(2, [&] {
        // The TeteTete fans sit one unit below the bottom, shifted 10 in x like Katakuri and
        // Tuwabuki.
        placeEach(m_teteTetePos, 10, tank.bottom - 1, tank.back, [&](int i) { m_teteTetePlants[i].Draw(); });
    });
    compile(9, [&] {
        // The bind is recorded in list 9, so each call of the list binds this texture again.
        glBindTexture(GL_TEXTURE_2D, smallFanTexture);
        // Each small fan stands at its own place, not offset from the one before.
        for (const float* p : kSmallFanPlaces) {
            glPushMatrix();
            glTranslatef(p[0], p[1], p[2]);
            // Object 0 draws all twelve fans. Each DrawSmall runs StepWave and StepBend on it
            // again before its leaves.
            m_teteTetePlants[0].DrawSmall();
            glPopMatrix();
        }
    });
    compile(3, [&] {
        placeEach(m_tuwabukiPos, 10, tank.bottom + 1, tank.back, [&](int i) { m_tuwabukiPlants[i].Draw(); });
    });
    // Set aside for the KikuM, Ajisai and Hasu objects, which have no copies to place.
    compile(4, [] {});
    compile(5, [] {});
    compile(6, [] {});
    compile(7, [&] {
        if (stripX) stripX();
    });
    compile(8, [&] {
        if (stripY) stripY();
    });
}

}  // namespace pelagora::plants
