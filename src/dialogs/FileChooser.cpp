/*
 * Builds wx file choosers that offer files by extension in any letter case, and returns the chosen
 * name as the file system's own bytes rather than wx's UTF-8 path. ChooseExistingFile ties the
 * parts together: it makes a wildcard from ChooserWildcard and adds a filter that tests names with
 * OffersFileName. After each OK it reads ChosenFileBytes, and it goes on until a regular file is
 * picked or the user cancels.
 */
#include "dialogs/FileChooser.h"

#include <cctype>
#include <sys/stat.h>

#include <wx/filedlg.h>

#include "platform/FileNameText.h"
#include "platform/PlatformSeams.h"
#include "platform/Toolkit.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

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
            // A character with no case, such as the 3 of "mp3", is kept bare, so "mp3" becomes
            // "*.[mM][pP]3".
            if (lower == upper) patterns += c;
            else patterns += std::string("[") + lower + upper + "]";
        }
    }
    // For {"jpg", "png"} this gives "(*.jpg;*.png)|*.[jJ][pP][gG];*.[pP][nN][gG]".
    return wxString::FromUTF8("(" + description + ")|" + patterns);
}

bool OffersFileName(const std::string& nameBytes, const std::vector<std::string>& extensions)
{
    const size_t slash = nameBytes.rfind('/');
    const std::string name = slash == std::string::npos ? nameBytes : nameBytes.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // A name with no dot, such as "README", is never offered; "photo.JPG" is offered, since its
    // extension is compared byte by byte in lower case.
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
    // A filter takes a file that one of its rules takes: the patterns still
    // take the names that show as they are, and a file that is not local.
    AddToChooserFilters(chooser.GetHandle(),
                        [extensions](const std::string& nameBytes) { return OffersFileName(nameBytes, extensions); });
}

std::string ChosenFileBytes(wxFileDialog& chooser)
{
    // Without a native chooser handle, wx's own path is the only name there is.
    if (!chooser.GetHandle()) return chooser.GetPath().utf8_string();
    return ChooserFileName(chooser.GetHandle());
}

std::string ChooseExistingFile(wxWindow* parent, const wxString& title, const std::vector<std::string>& extensions)
{
    wxFileDialog chooser(parent, title, "", "", ChooserWildcard(extensions), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    OfferFilesByTheirBytes(chooser, extensions);
    while (chooser.ShowModal() == wxID_OK) {
        const std::string path = ChosenFileBytes(chooser);
        struct stat st {};
        // stat refuses a name that does not exist and S_ISREG refuses a folder; either way the
        // message shows and the chooser opens again.
        if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
        ShowMessageBox("There is no file " + DisplayFileName(path) + ".", "Pelagora", MB_OK);
    }
    return std::string();
}

}  // namespace pelagora::dialogs
