// Fish viewer: draws one fish model offscreen in three panels (side, top,
// mid-turn; with --ends side, from ahead, from behind; with --turn N side, top
// and from above behind, each in frame N of a turn from 0 to 180) and writes
// them to a PNG. The fish is built and drawn as the fish pass does; the viewer
// itself takes no random draws.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <wx/image.h>

#include "egl/OffscreenContext.h"
#include "fish/FishBase.h"
#include "fish/FishSpecies.h"
#include "fish/FishTextureLayout.h"

using namespace pelagora::fish;

namespace {

constexpr int kPanel = 400;
// The fish pass's scale of the fish's slot, when one is given.
float g_scale[3] = {1.0f, 1.0f, 1.0f};

// A picture in the layout's bands: each region its own colour with a grid, so
// that the review shows which part samples where.
std::vector<unsigned char> LayoutPicture(int w, int h)
{
    static const unsigned char kColours[][3] = {{214, 150, 70}, {240, 200, 120}, {90, 140, 220}, {70, 180, 160},
                                                {200, 90, 160}, {230, 110, 80},  {30, 30, 40},   {160, 160, 60},
                                                {120, 90, 220}};
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 3, 60);
    for (int i = 0; i < kFishTextureRegionCount; ++i) {
        const FishTextureRegion& r = kFishTextureLayout[i];
        int rect[4];
        FishTextureRect(r.sMin, r.sMax, r.tMin, r.tMax, w, h, rect);
        for (int y = rect[1]; y < rect[3]; ++y)
            for (int x = rect[0]; x < rect[2]; ++x) {
                const bool line = (x % 16 == 0) || (y % 16 == 0);
                unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 3];
                for (int c = 0; c < 3; ++c) p[c] = line ? kColours[i % 9][c] / 2 : kColours[i % 9][c];
            }
    }
    return px;
}

GLuint MakeTexture(const char* picture)
{
    int w = 256, h = 256;
    std::vector<unsigned char> px;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage img;
    if (picture && img.LoadFile(picture, wxBITMAP_TYPE_PNG)) {
        w = img.GetWidth();
        h = img.GetHeight();
        px.assign(img.GetData(), img.GetData() + static_cast<size_t>(w) * h * 3);
    } else {
        px = LayoutPicture(w, h);
    }
    // Texture rows go bottom-up, as the program's picture files store them.
    std::vector<unsigned char> flipped(px.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * w * 3], &px[static_cast<size_t>(h - 1 - y) * w * 3],
                    static_cast<size_t>(w) * 3);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, flipped.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return tex;
}

void Panel(int index, float eyeX, float eyeY, float eyeZ, float upX, float upY, float upZ, float reach)
{
    glViewport(index * kPanel, 0, kPanel, kPanel);
    glScissor(index * kPanel, 0, kPanel, kPanel);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.12f + 0.04f * index, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40.0, 1.0, 0.1, 200.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eyeX * reach, eyeY * reach, eyeZ * reach, 0, 0, 0, upX, upY, upZ);
    const GLfloat light[] = {0.3f, 1.0f, 0.6f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
}

// Draws the fish at the origin as the fish pass would at its position.
void DrawFish(CFishBase& fish)
{
    glPushMatrix();
    glScalef(g_scale[0], g_scale[1], g_scale[2]);
    fish.Draw(0);
    glPopMatrix();
    // The fish moves in its own tank coordinates; the viewer keeps it in view.
    fish.m_fPosX = 0.0f;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: fishviewer <slot|name> <out.png> [picture.png [sx,sy,sz]] [--ends | --turn N]\n");
        return 2;
    }
    // --turn N: every panel shows frame N of a turn from 0 to 180.
    int turnFrame = 0;
    if (argc > 4 && std::strcmp(argv[argc - 2], "--turn") == 0) {
        turnFrame = std::atoi(argv[argc - 1]);
        argc -= 2;
    }
    // --ends: the second and third panels look at the fish from ahead and from behind.
    bool ends = false;
    if (std::strcmp(argv[argc - 1], "--ends") == 0) {
        ends = true;
        --argc;
    }
    const char* which = argv[1];
    if (argc > 4) std::sscanf(argv[4], "%f,%f,%f", &g_scale[0], &g_scale[1], &g_scale[2]);
    char* end = nullptr;
    const long slot = std::strtol(which, &end, 10);
    const FishSpeciesEntry* entry = (end && *end == '\0') ? FindFishSpecies(static_cast<int>(slot))
                                                          : FindFishSpecies(which);
    if (!entry) {
        int count = 0;
        const FishSpeciesEntry* table = FishSpeciesTable(&count);
        std::fprintf(stderr, "no fish '%s'; known:", which);
        for (int i = 0; i < count; ++i) std::fprintf(stderr, " %d:%s", table[i].slot, table[i].name);
        std::fprintf(stderr, "\n");
        return 1;
    }

    COffscreenContext ctx(3 * kPanel, kPanel);
    if (!ctx.Ok()) {
        std::fprintf(stderr, "no offscreen GL context\n");
        return 1;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);  // as the tank lights its fish
    const GLfloat ambient[] = {0.45f, 0.45f, 0.45f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_COLOR_MATERIAL);
    glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    const GLuint tex = MakeTexture(argc > 3 ? argv[3] : nullptr);
    glBindTexture(GL_TEXTURE_2D, tex);

    // A fish facing -x and settled, so the first panels show it straight.
    auto settledFish = [&] {
        std::unique_ptr<CFishBase> made = entry->create();
        made->SetSwimRange(-50.0f, 50.0f, 3.0f, -22.0f, -75.0f, -75.0f);
        made->Turn(0.0f, 0, 8);
        made->m_fPosX = made->m_fPosY = 0.0f;
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (int i = 0; i < 40; ++i) DrawFish(*made);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return made;
    };
    std::unique_ptr<CFishBase> fish = settledFish();
    const float reach = 1.9f * fish->Scale();

    if (turnFrame > 0) {
        // Each panel its own fish, ordered round as the catch rule does and
        // drawn up to the chosen frame, so that all three show the same frame.
        const float eyes[3][6] = {{0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
                                  {0.0f, 1.0f, 0.001f, 0.0f, 0.0f, -1.0f},
                                  {0.55f, 0.6f, 0.6f, 0.0f, 1.0f, 0.0f}};
        for (int p = 0; p < 3; ++p) {
            std::unique_ptr<CFishBase> turning = settledFish();
            turning->Turn(180.0f, 0, 8);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            for (int i = 1; i < turnFrame; ++i) DrawFish(*turning);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            const float* e = eyes[p];
            Panel(p, e[0], e[1], e[2], e[3], e[4], e[5], reach);
            DrawFish(*turning);
        }
        glFinish();
        if (!ctx.SavePng(argv[2])) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        std::printf("%s (%s) frame %d of a turn -> %s\n", entry->name, which, turnFrame, argv[2]);
        return 0;
    }

    Panel(0, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, reach);  // its left side
    DrawFish(*fish);
    if (ends) {
        Panel(1, -1.0f, 0.25f, 0.12f, 0.0f, 1.0f, 0.0f, reach);  // from ahead
        DrawFish(*fish);
        Panel(2, 1.0f, 0.25f, 0.12f, 0.0f, 1.0f, 0.0f, reach);  // from behind
        DrawFish(*fish);
    } else {
        Panel(1, 0.0f, 1.0f, 0.001f, 0.0f, 0.0f, -1.0f, reach);  // from above
        DrawFish(*fish);
        // Mid-turn: ordered round as the catch rule does, seven frames later.
        fish->Turn(180.0f, 0, 8);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (int i = 0; i < 6; ++i) DrawFish(*fish);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        Panel(2, 0.55f, 0.6f, 0.6f, 0.0f, 1.0f, 0.0f, reach);
        DrawFish(*fish);
    }
    glFinish();

    if (!ctx.SavePng(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s (%s) -> %s\n", entry->name, which, argv[2]);
    return 0;
}
