#include "dialogs/FileChooser.h"

#include <cctype>
#include <sys/stat.h>

#include <wx/filedlg.h>

#include "platform/FileNameText.h"
#include "platform/PlatformSeams.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

const std::vector<std::string>& PictureExtensions()
{
    static const std::vector<std::string> kinds = {"jpg", "jpeg", "bmp", "png"};
    return kinds;
}

const std::vector<std::string>& MusicExtensions()
{
    static const std::vector<std::string> kinds = {"mp3", "wav", "ogg", "mpeg"};
    return kinds;
}

wxString ChooserWildcard(const std::string& description, const std::vector<std::string>& extensions)
{
    std::string patterns;
    for (const std::string& ext : extensions) {
        if (!patterns.empty()) patterns += ';';
        patterns += "*.";
        for (char c : ext) {
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (lower == upper) patterns += c;
            else patterns += std::string("[") + lower + upper + "]";
        }
    }
    return wxString::FromUTF8(description + "|" + patterns);
}

std::string ChooseExistingFile(wxWindow* parent, const wxString& title, const wxString& wildcard)
{
    wxFileDialog chooser(parent, title, "", "", wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    while (chooser.ShowModal() == wxID_OK) {
        // The name's own bytes, whatever their encoding.
        const std::string path(chooser.GetPath().fn_str());
        struct stat st {};
        if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
        ShowMessageBox("There is no file " + DisplayFileName(path) + ".", "Pelagora", MB_OK);
    }
    return std::string();
}

}  // namespace pelagora::dialogs
