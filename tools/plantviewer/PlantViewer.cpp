// Plant viewer: lays the tank out as the view does, switches one plant kind on
// and draws it offscreen through the scene's own plant or scenery pass (its
// texture, lighting and placement as in the game), from the side and from
// above, into a PNG. Exit codes: 0 drawn, 1 failure, 2 usage, 3 the kind puts
// nothing on screen (yet).
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "assets/ProgramTextures.h"
#include "common/FloorLayoutHost.h"
#include "egl/OffscreenContext.h"
#include "geometry/TankBounds.h"
#include "plants/SceneLayout.h"
#include "scene/BubbleEmitter.h"
#include "scene/GlFeedback.h"
#include "scene/LayoutPlants.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::assets;
using namespace pelagora::geometry;
using namespace pelagora::plants;
using namespace pelagora::scene;
using namespace pelagora::settings;

namespace {

constexpr int kPanel = 480;
constexpr int kKinds = 17;

struct Box {
    float lo[3] = {1e9f, 1e9f, 1e9f};
    float hi[3] = {-1e9f, -1e9f, -1e9f};
    int polygons = 0;
};

// The box of the polygons a draw puts on screen, leaving out those that
// collapse onto a point or a line.
Box VisibleBox(const std::function<void()>& draw)
{
    Box box;
    for (const FeedbackPolygon& p : CapturePolygons(draw, 1 << 24)) {
        if (p.v.size() < 3) continue;
        double area = 0;
        for (size_t i = 1; i + 1 < p.v.size(); ++i) {
            const float a[3] = {p.v[i].x - p.v[0].x, p.v[i].y - p.v[0].y, p.v[i].z - p.v[0].z};
            const float b[3] = {p.v[i + 1].x - p.v[0].x, p.v[i + 1].y - p.v[0].y, p.v[i + 1].z - p.v[0].z};
            const double cx = a[1] * b[2] - a[2] * b[1], cy = a[2] * b[0] - a[0] * b[2], cz = a[0] * b[1] - a[1] * b[0];
            area += std::sqrt(cx * cx + cy * cy + cz * cz);
        }
        if (area < 1e-6) continue;
        ++box.polygons;
        for (const FeedbackVertex& v : p.v) {
            const float xyz[3] = {v.x, v.y, v.z};
            for (int k = 0; k < 3; ++k) {
                box.lo[k] = std::min(box.lo[k], xyz[k]);
                box.hi[k] = std::max(box.hi[k], xyz[k]);
            }
        }
    }
    return box;
}

// The game's fixed state for the plants: its light and material (the light
// set in eye space), depth test and blending.
void SceneLighting()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SetSceneLightAndMaterial();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
}

void Panel(int index, const Box& box, bool fromAbove)
{
    glViewport(index * kPanel, 0, kPanel, kPanel);
    glScissor(index * kPanel, 0, kPanel, kPanel);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.10f + 0.04f * index, 0.22f, 0.32f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    float c[3], r = 1.0f;
    for (int k = 0; k < 3; ++k) {
        c[k] = 0.5f * (box.lo[k] + box.hi[k]);
        r = std::max(r, 0.5f * (box.hi[k] - box.lo[k]));
    }
    const float reach = 2.9f * r;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 0.1, 10.0 * reach);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (fromAbove) gluLookAt(c[0], c[1] + reach, c[2] + 0.001, c[0], c[1], c[2], 0, 0, -1);
    else gluLookAt(c[0], c[1] + 0.15 * reach, c[2] + reach, c[0], c[1], c[2], 0, 1, 0);
    glColor3f(1, 1, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long kind = argc >= 3 ? std::strtol(argv[1], &end, 10) : -1;
    if (argc < 3 || !end || *end != '\0' || kind < 0 || kind >= kKinds) {
        std::fprintf(stderr, "usage: plantviewer <kind 0..16> <out.png>\n");
        return 2;
    }
    COffscreenContext ctx(2 * kPanel, kPanel);
    if (!ctx.Ok()) {
        std::fprintf(stderr, "no offscreen GL context\n");
        return 1;
    }
    char folderTemplate[] = "/tmp/plantviewer.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::fprintf(stderr, "no working folder\n");
        return 1;
    }
    const std::string folder = std::string(folderTemplate) + "/";
    GLuint texBackground[4] = {}, texFish[25] = {}, texPlant[18] = {};
    glEnable(GL_TEXTURE_2D);
    LoadProgramTextures(folder, texBackground, texFish, texPlant);
    std::remove((folder + "Music.ad").c_str());
    std::remove((folder + "Music.wav").c_str());
    std::remove(folderTemplate);

    AquariumSettings settings{};
    settings.showTerra = 1;
    settings.lightIntensity = 1;
    CTankFloor floor;
    floor.Setup(100, 50, 1);
    CBubbleEmitter bubbles;
    auto layout = std::make_unique<CSceneLayout>();
    CFloorLayoutHost host(bubbles, texPlant, &LoadPictureTexture);
    host.BuildScene(*layout, kTank);
    CLayoutPlants plants(*layout);

    SceneSources s;
    s.texBackground = texBackground;
    s.texPlant = texPlant;
    s.texFish = texFish;
    s.layout = layout.get();
    s.plants = &plants;
    CSceneDrawing scene(settings, s);
    settings.plantCounts[kind] = 1;
    // Kinds 0 to 13 come from the plant pass, 14 to 16 from the scenery of the
    // scene pass (without its floor, backdrop and fish).
    auto draw = [&] {
        if (kind <= 13) scene.DrawPlants();
        else scene.DrawScene(true);
    };

    SceneLighting();
    const Box box = VisibleBox(draw);
    const bool nothing = box.polygons == 0;
    Box view = box;
    if (nothing) view = Box{{-10, -20, -80}, {10, 0, -60}, 0};

    SceneLighting();
    Panel(0, view, false);
    draw();
    Panel(1, view, true);
    draw();
    glFinish();
    if (glGetError() != GL_NO_ERROR) std::fprintf(stderr, "GL error while drawing kind %ld\n", kind);
    if (!ctx.SavePng(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    if (nothing) {
        std::printf("plant kind %ld puts nothing on screen -> %s (empty panels)\n", kind, argv[2]);
        return 3;
    }
    std::printf("plant kind %ld: %d polygons in x %.2f..%.2f y %.2f..%.2f z %.2f..%.2f -> %s\n", kind, box.polygons,
                box.lo[0], box.hi[0], box.lo[1], box.hi[1], box.lo[2], box.hi[2], argv[2]);
    return 0;
}
