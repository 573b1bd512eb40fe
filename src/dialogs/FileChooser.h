#pragma once
#include <string>
#include <vector>

#include <wx/string.h>
#include "dialogs/Namespace.h"

class wxWindow;

namespace pelagora::dialogs {

// The kinds of file the choosers offer: the pictures the program shows and
// the music it plays, by extension.
const std::vector<std::string>& PictureExtensions();
const std::vector<std::string>& MusicExtensions();

// A chooser filter "description|patterns" whose patterns match each extension
// in any case ("*.[jJ][pP][gG]"), as the file system's names come.
wxString ChooserWildcard(const std::string& description, const std::vector<std::string>& extensions);

// Asks for a file that exists; a name typed that is not a file is refused with
// a message and the chooser asked again. The name's bytes as the file system
// has them; empty when the user cancels.
std::string ChooseExistingFile(wxWindow* parent, const wxString& title, const wxString& wildcard);

}  // namespace pelagora::dialogs
