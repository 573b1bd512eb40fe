#include <gtest/gtest.h>

#include <wx/init.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "assets/ResourceBlob.h"
#include "res/UiArt.h"

using namespace pelagora::assets;
using namespace pelagora::res;

namespace {

class UiArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
};

// Cursor ids the view asks for, button up and held down, per tool.
struct ToolCursorIds {
    int tool, up, down;
};
const ToolCursorIds kToolCursors[] = {{1047, 379, 380}, {1035, 158, 159}, {1036, 163, 164}, {1037, 167, 177},
                                      {1038, 169, 178}, {1045, 234, 234}, {1048, 252, 249}, {1049, 250, 251}};

uint64_t Fnv(const unsigned char* p, size_t n, uint64_t h = 1469598103934665603ull)
{
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

TEST_F(UiArtTest, RegistryHoldsExactlyTheInterfacePictures)
{
    const std::map<std::string, std::set<int>> expected = {
        {"BITMAP", {129, 142, 143, 144, 147, 148, 153, 269, 272, 3000, 3001, 3002}},  // and the plant set-up's pictures
        // 274 to 277, the aquarium dialog's boxes and lamps, are drawn over its backdrop: PNG with alpha.
        {"ICON", {128, 133, 136, 137, 138, 160, 175, 180, 183, 184, 232, 253, 274, 275, 276, 277, 385, 386, 387, 388}},
        {"CURSOR", {158, 159, 163, 164, 167, 169, 177, 178, 234, 249, 250, 251, 252, 281, 379, 380}}};
    std::map<std::string, std::set<int>> held;
    std::map<int, std::string> typeOf;
    for (const CResourceBlob& r : AllResources()) {
        std::string type = r.type;
        if (type == "RCAD") continue;
        EXPECT_TRUE(held[type].insert(r.id).second) << type << " twice: " << r.id;
        // One id names one picture, whatever its type: the loader looks it up by id alone.
        auto [it, fresh] = typeOf.emplace(r.id, type);
        EXPECT_TRUE(fresh) << r.id << " is both " << it->second << " and " << type;
        ASSERT_GT(r.size, 8u) << r.id;
        std::string magic = type == "BITMAP" ? std::string(reinterpret_cast<const char*>(r.data), 2)
                                             : std::string(reinterpret_cast<const char*>(r.data) + 1, 3);
        EXPECT_EQ(magic, type == "BITMAP" ? "BM" : "PNG") << r.id;
        if (type != "CURSOR") {
            EXPECT_EQ(r.hotX, -1) << r.id;
        }
    }
    EXPECT_EQ(held, expected);
}

TEST_F(UiArtTest, EveryToolCursorLoadsWithItsHotSpotOnThePicture)
{
    for (const ToolCursorIds& t : kToolCursors)
        for (int id : {t.up, t.down}) {
            SCOPED_TRACE(testing::Message() << "tool " << t.tool << " cursor " << id);
            const CResourceBlob* blob = FindResource("CURSOR", id);
            ASSERT_NE(blob, nullptr);
            wxImage img = LoadUiImage(id);
            ASSERT_TRUE(img.IsOk());
            EXPECT_EQ(img.GetWidth(), 32);
            EXPECT_EQ(img.GetHeight(), 32);
            ASSERT_TRUE(img.HasAlpha());
            ASSERT_TRUE(img.HasOption(wxIMAGE_OPTION_CUR_HOTSPOT_X));
            int hx = img.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), hy = img.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y);
            EXPECT_EQ(hx, blob->hotX);
            EXPECT_EQ(hy, blob->hotY);
            ASSERT_TRUE(hx >= 0 && hx < 32 && hy >= 0 && hy < 32) << hx << "," << hy;
            // The hot spot points at something drawn, not at empty space beside it.
            int near = 0;
            for (int y = std::max(0, hy - 2); y <= std::min(31, hy + 2); ++y)
                for (int x = std::max(0, hx - 2); x <= std::min(31, hx + 2); ++x) near += img.GetAlpha(x, y) > 128;
            EXPECT_GT(near, 0) << hx << "," << hy;
            // Mostly see-through: the tank shows round the cursor.
            int clear = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) clear += img.GetAlpha(x, y) == 0;
            EXPECT_GT(clear, 32 * 32 / 3);
        }
    // Holding the button changes the picture where the table names another cursor.
    for (const ToolCursorIds& t : kToolCursors) {
        if (t.up == t.down) continue;
        wxImage up = LoadUiImage(t.up), down = LoadUiImage(t.down);
        ASSERT_TRUE(up.IsOk() && down.IsOk());
        EXPECT_NE(Fnv(up.GetData(), 32 * 32 * 3, Fnv(up.GetAlpha(), 32 * 32)),
                  Fnv(down.GetData(), 32 * 32 * 3, Fnv(down.GetAlpha(), 32 * 32)))
            << t.tool;
    }
}

TEST_F(UiArtTest, AbsentCursorsGiveNoPicture)
{
    for (int id : {int(IDC_TOOL1039_UP), int(IDC_TOOL1039_DOWN), 0, -1, 99999}) {
        EXPECT_EQ(FindResource("CURSOR", id), nullptr) << id;
        EXPECT_FALSE(LoadUiImage(id).IsOk()) << id;
        EXPECT_FALSE(LoadUiBitmap(id).IsOk()) << id;
    }
}

TEST_F(UiArtTest, IconsLoadAtTheirSizesWithTransparentSurroundings)
{
    const struct {
        int id, size;
    } icons[] = {{IDI_APP, 32},     {IDI_EXIT_GAME, 32}, {IDI_ADD_FISH, 32},        {IDI_CUSTOM_IMAGE, 32},
                 {IDI_CUSTOM_MUSIC, 24}, {IDI_FEED_FISH, 40}, {IDI_TOUCH_FISH, 40}, {IDI_CAMERA, 40},
                 {IDI_AQUARIUM_SETTINGS, 40}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.id);
        wxImage img = LoadUiImage(icon.id);
        ASSERT_TRUE(img.IsOk());
        EXPECT_EQ(img.GetWidth(), icon.size);
        EXPECT_EQ(img.GetHeight(), icon.size);
        ASSERT_TRUE(img.HasAlpha());
        EXPECT_FALSE(img.HasOption(wxIMAGE_OPTION_CUR_HOTSPOT_X));
        int opaque = 0, clear = 0;
        for (int y = 0; y < icon.size; ++y)
            for (int x = 0; x < icon.size; ++x) {
                opaque += img.GetAlpha(x, y) == 255;
                clear += img.GetAlpha(x, y) == 0;
            }
        // A picture that fills a good part of its square, with see-through corners.
        EXPECT_GT(opaque, icon.size * icon.size / 4);
        EXPECT_GT(clear, 0);
        EXPECT_EQ(img.GetAlpha(0, icon.size - 1) == 0 || img.GetAlpha(0, 0) == 0, true);
        EXPECT_TRUE(LoadUiBitmap(icon.id).IsOk());
    }
}

// The pictures the status strip, caption bar and dialogs show, pixel for pixel
// (colour and alpha) as they came out of the interface painter before it joined
// the asset generator.
TEST_F(UiArtTest, InterfacePicturesAreUnchanged)
{
    const struct {
        int id, width, height;
        bool alpha;
        uint64_t hash;
    } pictures[] = {
        {128, 32, 32, true, 0xe0c1ad4083419b87ull},    {142, 60, 21, false, 0x4d045e050c463ab8ull},
        {143, 55, 28, false, 0x0b9ef112e86498eeull},   {144, 2, 28, false, 0xbdd8ea43d775292bull},
        {147, 129, 28, false, 0x1018c5a7ed4ebcb0ull},  {148, 9, 4, false, 0x56cfac403faa8937ull},
        {153, 2016, 64, false, 0x6a8d45d17fa0c8e3ull}, {175, 32, 32, true, 0xf0822dae243ecdccull},
        {180, 32, 32, true, 0x29fadc305efa3f5eull},    {232, 32, 32, true, 0xdacde00d87410b06ull},
        {253, 24, 24, true, 0xf3e5128ba1692cd4ull},    {281, 32, 32, true, 0x82aa34c7d1296a53ull},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.id);
        wxImage img = LoadUiImage(p.id);
        ASSERT_TRUE(img.IsOk());
        ASSERT_EQ(img.GetWidth(), p.width);
        ASSERT_EQ(img.GetHeight(), p.height);
        ASSERT_EQ(img.HasAlpha(), p.alpha);
        size_t n = size_t(p.width) * p.height;
        uint64_t h = Fnv(img.GetData(), n * 3);
        if (p.alpha) h = Fnv(img.GetAlpha(), n, h);
        EXPECT_EQ(h, p.hash);
    }
    // A few pixels to say where a difference lies: the strip's key colour, its
    // LED backing, the caption's outline and the link hand's hot spot.
    wxImage strip = LoadUiImage(IDB_STATUS_STRIP);
    EXPECT_EQ(wxColour(strip.GetRed(1000, 63), strip.GetGreen(1000, 63), strip.GetBlue(1000, 63)), wxColour(211, 214, 210));
    EXPECT_EQ(wxColour(strip.GetRed(640, 16), strip.GetGreen(640, 16), strip.GetBlue(640, 16)), wxColour(152, 137, 103));
    wxImage left = LoadUiImage(IDB_CAPTION_LEFT);
    EXPECT_EQ(wxColour(left.GetRed(0, 10), left.GetGreen(0, 10), left.GetBlue(0, 10)), wxColour(30, 80, 136));
    wxImage hand = LoadUiImage(IDC_LINK_HAND);
    EXPECT_EQ(hand.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), 6);
    EXPECT_EQ(hand.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), 0);
}

}  // namespace
