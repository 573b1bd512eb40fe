// The file choosers' filters as GTK applies them: the names a user's folder
// holds that each chooser lists, asked of the chooser's own filter.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <wx/filedlg.h>

#include "dialogs/FileChooser.h"
#include "wx/GuiDriver.h"

using namespace pelagora::dialogs;

namespace {

// GTK 3's GtkFileFilterInfo, and the two calls that apply a chooser's filter
// to a name; GTK is in the process already, under wx.
struct FilterInfo {
    int contains;
    const char* filename;
    const char* uri;
    const char* display_name;
    const char* mime_type;
};
constexpr int kFilename = 1 << 0, kDisplayName = 1 << 2;

bool Listed(wxFileDialog& chooser, const std::string& name)
{
    using GetFilter = void* (*)(void*);
    using Apply = int (*)(void*, const FilterInfo*);
    static const auto getFilter = reinterpret_cast<GetFilter>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filter"));
    static const auto apply = reinterpret_cast<Apply>(dlsym(RTLD_DEFAULT, "gtk_file_filter_filter"));
    if (!getFilter || !apply) {
        ADD_FAILURE() << "GTK's chooser calls are not there";
        return false;
    }
    void* filter = getFilter(chooser.GetHandle());
    if (!filter) {
        ADD_FAILURE() << "the chooser has no filter";
        return false;
    }
    const std::string path = "/home/user/" + name;
    const FilterInfo info{kFilename | kDisplayName, path.c_str(), nullptr, name.c_str(), nullptr};
    return apply(filter, &info) != 0;
}

}  // namespace

TEST(FileChooserFilters, EveryShownOrPlayedKindIsListedInAnyCase)
{
    struct Case {
        const char* name;
        bool picture, music;
    } cases[] = {
        {"photo.jpg", true, false},   {"UPPER.JPG", true, false},  {"photo.jpeg", true, false},
        {"Photo.JPEG", true, false},  {"scan.bmp", true, false},   {"SCAN.BMP", true, false},
        {"shot.png", true, false},    {"Shot.PnG", true, false},   {"song.mp3", false, true},
        {"SONG.MP3", false, true},    {"take.wav", false, true},   {"Take.WAV", false, true},
        {"tune.ogg", false, true},    {"TUNE.OGG", false, true},   {"clip.mpeg", false, true},
        {"notes.txt", false, false},  {"photo.jpg.txt", false, false}, {"jpg", false, false},
        {"anim.gif", false, false},   {"song.flac", false, false},
    };
    CGuiDriver::Yield();
    wxFileDialog pictures(nullptr, "Open", "", "", ChooserWildcard("(*.jpg;*.jpeg;*.bmp;*.png)", PictureExtensions()),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    wxFileDialog music(nullptr, "Open", "", "", ChooserWildcard("(*.mp3;*.wav;*.ogg;*.mpeg)", MusicExtensions()),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    for (const Case& c : cases) {
        EXPECT_EQ(Listed(pictures, c.name), c.picture) << c.name;
        EXPECT_EQ(Listed(music, c.name), c.music) << c.name;
    }
}
