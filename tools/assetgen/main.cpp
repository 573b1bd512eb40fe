// Paints the program's pictures, synthesizes its sound and writes them for
// embedding, or writes a contact sheet of every picture for review.
//
//   assetgen --out DIR --source FILE.cpp   files, stored blobs and the table source
//   assetgen --contact-sheet FILE.png      one PNG of every picture
//   assetgen --tunes DIR                   three short tunes (WAV, Ogg, WAV) for the music player
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Catalog.h"
#include "MusicTracks.h"
#include "assets/ProgramPictures.h"

using namespace pelagora::assets;

using namespace assetgen;
using namespace paint;

namespace {

std::vector<BuiltAsset> BuildAll(const std::vector<AssetRecipe>& recipes)
{
    // Each recipe is independent and seeded by itself, so the order of painting does not matter.
    std::vector<BuiltAsset> built(recipes.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) built[i] = recipes[i].build();
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return built;
}

std::string Escape(const std::string& s)
{
    std::string out;
    for (char ch : s) {
        if (ch == '\\' || ch == '"') out += '\\';
        out += ch;
    }
    return out;
}

int WriteOutputs(const std::string& outDir, const std::string& sourcePath)
{
    namespace fs = std::filesystem;
    std::vector<AssetRecipe> recipes = Catalog();
    std::vector<BuiltAsset> built = BuildAll(recipes);
    fs::create_directories(outDir + "/files");
    fs::create_directories(outDir + "/blobs");

    std::string asmText, table, decls;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const AssetRecipe& r = recipes[i];
        const BuiltAsset& b = built[i];
        bool scrambled = r.type == "RCAD";
        std::string ext = r.type == "RCAD" ? (r.name == "Music" ? ".wav" : ".bmp") : (r.type == "BITMAP" ? ".bmp" : ".png");
        std::string plainPath = outDir + "/files/" + r.type + "_" + r.name + ext;
        std::string blobPath = fs::absolute(outDir + "/blobs/" + r.type + "_" + std::to_string(r.id) + ".bin").string();
        if (!WriteFile(plainPath, b.file) || !WriteFile(blobPath, scrambled ? Scramble(b.file) : b.file)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", blobPath.c_str());
            return 1;
        }
        std::string sym = "pelagora_resource_" + std::to_string(i);
        asmText += "    \"\\t.globl " + sym + "\\n\\t.hidden " + sym + "\\n\\t.balign 16\\n" + sym + ":\\n\\t.incbin \\\"" +
                   Escape(Escape(blobPath)) + "\\\"\\n\"\n";
        decls += "extern \"C\" const unsigned char " + sym + "[];\n";
        table += "    {\"" + r.type + "\", " + std::to_string(r.id) + ", \"" + r.name + "\", " + sym + ", " +
                 std::to_string(b.file.size()) + ", " + std::to_string(r.hotX) + ", " + std::to_string(r.hotY) + "},\n";
    }
    std::string src = "// Written by tools/assetgen at build time; do not edit.\n"
                      "#include \"assets/ResourceBlob.h\"\n\n"
                      "__asm__(\n    \"\\t.section .rodata.pelagora_resources,\\\"a\\\",@progbits\\n\"\n" +
                      asmText + "    \"\\t.previous\\n\");\n\n" + decls +
                      "\nnamespace pelagora::assets {\n\nextern const CResourceBlob g_embeddedResources[] = {\n" + table +
                      "};\nextern const size_t g_embeddedResourceCount = " + std::to_string(recipes.size()) + ";\n\n}  // namespace pelagora::assets\n";
    Bytes bytes(src.begin(), src.end());
    if (!WriteFile(sourcePath, bytes)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", sourcePath.c_str());
        return 1;
    }
    return 0;
}

// Box-filtered resize: each output pixel averages the source area it covers.
Canvas Resize(const Canvas& src, int w, int h)
{
    Canvas out(w, h);
    float sx = static_cast<float>(src.Width()) / w, sy = static_cast<float>(src.Height()) / h;
    int n = std::max(1, static_cast<int>(std::ceil(std::max(sx, sy))));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb acc{};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    acc = acc + src.Sample((x + (i + 0.5f) / n) * sx - 0.5f, (y + (j + 0.5f) / n) * sy - 0.5f);
            out.Set(x, y, acc * (1.0f / (n * n)));
        }
    return out;
}

void Paste(Canvas& sheet, const Canvas& pic, int x0, int y0, bool checker)
{
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) {
            Rgb under = checker && ((x / 8 + y / 8) % 2) ? Hex(0x9A9A9A) : Hex(0x6A6A6A);
            sheet.Set(x0 + x, y0 + y, checker ? Mix(under, pic.Get(x, y), pic.Alpha(x, y)) : pic.Get(x, y));
        }
}

// Nearest-neighbour enlargement, so that single pixels of icons and cursors stay visible.
Canvas Zoom(const Canvas& src, int k)
{
    Canvas out(src.Width() * k, src.Height() * k, {}, 0);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            out.Set(x, y, src.Get(x / k, y / k));
            out.SetAlpha(x, y, src.Alpha(x / k, y / k));
        }
    return out;
}

// The picture over a plain backdrop, as a bar or the tank shows it.
Canvas Over(const Canvas& pic, Rgb top, Rgb bottom, int margin)
{
    Canvas out(pic.Width() + 2 * margin, pic.Height() + 2 * margin);
    VerticalGradient(out, {{0, top}, {1, bottom}});
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) out.Over(x + margin, y + margin, pic.Get(x, y), pic.Alpha(x, y));
    return out;
}

// Pictures laid out in rows from left to right, wrapping at the sheet's width.
class SheetLayout {
public:
    explicit SheetLayout(int width, int gap) : m_width(width), m_gap(gap), m_x(gap), m_y(gap) {}
    void Place(Canvas pic, bool checker)
    {
        if (m_x > m_gap && m_x + pic.Width() > m_width - m_gap) NewRow();
        m_rowHeight = std::max(m_rowHeight, pic.Height());
        m_items.push_back({m_x, m_y, checker, std::move(pic)});
        m_x += m_items.back().pic.Width() + m_gap;
    }
    void NewRow()
    {
        m_y += m_rowHeight + m_gap;
        m_x = m_gap;
        m_rowHeight = 0;
    }
    int Bottom() const { return m_y + m_rowHeight + m_gap; }
    void PasteAll(Canvas& sheet) const
    {
        for (const Item& i : m_items) Paste(sheet, i.pic, i.x, i.y, i.checker);
    }

private:
    struct Item {
        int x, y;
        bool checker;
        Canvas pic;
    };
    int m_width, m_gap, m_x, m_y, m_rowHeight = 0;
    std::vector<Item> m_items;
};

int WriteContactSheet(const std::string& path)
{
    std::vector<AssetRecipe> recipes = Catalog();
    std::vector<BuiltAsset> built = BuildAll(recipes);
    const int W = 1320, gap = 8, cell = 152;
    const Rgb barTop = Hex(0xCDCDD0), barBottom = Hex(0xB8B8C4), seaTop = Hex(0x1A5C88), seaBottom = Hex(0x06203C);
    // Rows: backgrounds (320 x 240), textures in cells of 152, the interface pictures
    // as they are, then enlarged (cursors with their hot spot in red), then the sound.
    SheetLayout layout(W, gap);
    std::vector<size_t> icons, cursors;
    std::printf("contact sheet, in order:\n");
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < recipes.size(); ++i) {
            const BuiltAsset& b = built[i];
            const AssetRecipe& r = recipes[i];
            if (!b.picture) continue;
            bool background = r.type == "RCAD" && r.name.rfind("BackGround", 0) == 0;
            // Pictures asked for by name are textures too, shown with the others.
            bool texture = r.type == "RCAD" || (r.type == "BITMAP" && ProgramPictureId(r.name.c_str()) >= 0);
            if (pass != (background ? 0 : texture ? 1 : 2)) continue;
            std::printf("  %s %d %s\n", r.type.c_str(), r.id, r.name.c_str());
            if (background) {
                layout.Place(Resize(*b.picture, 320, 240), false);
            } else if (texture) {
                layout.Place(Resize(*b.picture, cell, cell * b.picture->Height() / b.picture->Width()), true);
            } else if (r.type == "BITMAP" && b.picture->Width() > W - 2 * gap) {
                // The strip on rows of its own, at its own size.
                layout.NewRow();
                const int piece = W - 2 * gap;
                for (int x0 = 0; x0 < b.picture->Width(); x0 += piece) {
                    Canvas part(std::min(piece, b.picture->Width() - x0), b.picture->Height());
                    for (int y = 0; y < part.Height(); ++y)
                        for (int x = 0; x < part.Width(); ++x) part.Set(x, y, b.picture->Get(x0 + x, y));
                    layout.Place(std::move(part), false);
                }
            } else if (r.type == "BITMAP") {
                layout.Place(Zoom(*b.picture, 2), false);
            } else {
                (r.type == "CURSOR" ? cursors : icons).push_back(i);
            }
        }
        layout.NewRow();
    }
    // Icons as the tool bar shows them, then cursors over the tank, at their own size.
    for (size_t i : icons) layout.Place(Over(*built[i].picture, barTop, barBottom, 4), false);
    for (size_t i : cursors) layout.Place(Over(*built[i].picture, seaTop, seaBottom, 4), false);
    layout.NewRow();
    for (size_t i : icons) layout.Place(Zoom(*built[i].picture, 4), true);
    layout.NewRow();
    for (size_t i : cursors) {
        const int k = 4;
        Canvas z = Zoom(*built[i].picture, k);
        for (int y = 0; y < k; ++y)
            for (int x = 0; x < k; ++x) {
                z.Set(recipes[i].hotX * k + x, recipes[i].hotY * k + y, Hex(0xFF2020));
                z.SetAlpha(recipes[i].hotX * k + x, recipes[i].hotY * k + y, 1);
            }
        layout.Place(std::move(z), true);
    }
    layout.NewRow();
    int H = layout.Bottom() + 160 + gap;
    Canvas sheet(W, H, Hex(0x202428));
    layout.PasteAll(sheet);
    // The sound as a waveform.
    int sy = H - 160 - gap + 80;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const std::vector<int16_t>& s = built[i].samples;
        if (s.empty()) continue;
        int w = W - 2 * gap;
        for (int x = 0; x < w; ++x) {
            size_t a = s.size() * x / w, e = std::max(a + 1, s.size() * (x + 1) / w);
            int lo = 0, hi = 0;
            for (size_t k = a; k < e; ++k) {
                lo = std::min<int>(lo, s[k]);
                hi = std::max<int>(hi, s[k]);
            }
            for (int y = sy - hi * 75 / 32768; y <= sy - lo * 75 / 32768; ++y) sheet.Set(gap + x, y, Hex(0x7AD0F0));
        }
    }
    if (!WriteFile(path, EncodePng(W, H, 3, ToRgb8(sheet)))) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out, source, sheet, tunes;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--out") out = argv[i + 1];
        else if (opt == "--source") source = argv[i + 1];
        else if (opt == "--contact-sheet") sheet = argv[i + 1];
        else if (opt == "--tunes") tunes = argv[i + 1];
    }
    if (!tunes.empty()) return WriteTestTunes(tunes, 3, 6.0f).empty() ? 1 : 0;
    if (!sheet.empty()) return WriteContactSheet(sheet);
    if (!out.empty() && !source.empty()) return WriteOutputs(out, source);
    std::fprintf(stderr, "usage: assetgen --out DIR --source FILE.cpp | --contact-sheet FILE.png | --tunes DIR\n");
    return 2;
}
