#include "dialogs/FileChooser.h"

#include <cctype>
#include <dlfcn.h>
#include <sys/stat.h>

#include <wx/filedlg.h>

#include "dialogs/ChooserToolkit.h"
#include "platform/FileNameText.h"
#include "platform/PlatformSeams.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

namespace {

using gtk::FilterInfo;
using gtk::kFilterDisplayName;
using gtk::kFilterFilename;
using gtk::SList;

template <typename F>
F Toolkit(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

int OffersByBytes(const FilterInfo* info, void* data)
{
    const auto& extensions = *static_cast<const std::vector<std::string>*>(data);
    if ((info->contains & kFilterFilename) && info->filename) return OffersFileName(info->filename, extensions);
    return 0;
}

void DeleteExtensions(void* data) { delete static_cast<std::vector<std::string>*>(data); }

}  // namespace

const std::vector<std::string>& PictureExtensions()
{
    static const std::vector<std::string> kinds = {"jpg", "jpeg", "bmp", "png"};
    return kinds;
}

const std::vector<std::string>& MusicExtensions()
{
    static const std::vector<std::string> kinds = {"mp3", "wav", "ogg"};
    return kinds;
}

wxString ChooserWildcard(const std::vector<std::string>& extensions)
{
    std::string description, patterns;
    for (const std::string& ext : extensions) {
        if (!patterns.empty()) {
            description += ';';
            patterns += ';';
        }
        description += "*." + ext;
        patterns += "*.";
        for (char c : ext) {
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (lower == upper) patterns += c;
            else patterns += std::string("[") + lower + upper + "]";
        }
    }
    return wxString::FromUTF8("(" + description + ")|" + patterns);
}

bool OffersFileName(const std::string& nameBytes, const std::vector<std::string>& extensions)
{
    const size_t slash = nameBytes.rfind('/');
    const std::string name = slash == std::string::npos ? nameBytes : nameBytes.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = name.substr(dot + 1);
    for (const std::string& kind : extensions) {
        bool same = kind.size() == ext.size();
        for (size_t i = 0; same && i < ext.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(ext[i])) == std::tolower(static_cast<unsigned char>(kind[i]));
        if (same) return true;
    }
    return false;
}

void OfferFilesByTheirBytes(wxFileDialog& chooser, const std::vector<std::string>& extensions)
{
    using ListFilters = SList* (*)(void*);
    using FreeList = void (*)(SList*);
    using AddCustom = void (*)(void*, int, int (*)(const FilterInfo*, void*), void*, void (*)(void*));
    static const auto listFilters = Toolkit<ListFilters>("gtk_file_chooser_list_filters");
    static const auto freeList = Toolkit<FreeList>("g_slist_free");
    static const auto addCustom = Toolkit<AddCustom>("gtk_file_filter_add_custom");
    if (!listFilters || !freeList || !addCustom || !chooser.GetHandle()) return;
    SList* filters = listFilters(chooser.GetHandle());
    // A filter takes a file that one of its rules takes: the patterns still
    // take the names that show as they are, and a file that is not local.
    for (SList* f = filters; f; f = f->next)
        addCustom(f->data, kFilterFilename | kFilterDisplayName, &OffersByBytes,
                  new std::vector<std::string>(extensions), &DeleteExtensions);
    freeList(filters);
}

std::string ChosenFileBytes(wxFileDialog& chooser)
{
    using GetFilename = char* (*)(void*);
    using Free = void (*)(void*);
    static const auto getFilename = Toolkit<GetFilename>("gtk_file_chooser_get_filename");
    static const auto release = Toolkit<Free>("g_free");
    if (!getFilename || !release || !chooser.GetHandle()) return chooser.GetPath().utf8_string();
    char* name = getFilename(chooser.GetHandle());
    if (!name) return std::string();
    std::string bytes(name);
    release(name);
    return bytes;
}

std::string ChooseExistingFile(wxWindow* parent, const wxString& title, const std::vector<std::string>& extensions)
{
    wxFileDialog chooser(parent, title, "", "", ChooserWildcard(extensions), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    OfferFilesByTheirBytes(chooser, extensions);
    while (chooser.ShowModal() == wxID_OK) {
        const std::string path = ChosenFileBytes(chooser);
        struct stat st {};
        if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
        ShowMessageBox("There is no file " + DisplayFileName(path) + ".", "Pelagora", MB_OK);
    }
    return std::string();
}

}  // namespace pelagora::dialogs
