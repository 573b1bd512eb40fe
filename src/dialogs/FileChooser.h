#pragma once
#include <string>
#include <vector>

#include <wx/string.h>
#include "dialogs/Namespace.h"

class wxFileDialog;
class wxWindow;

namespace pelagora::dialogs {

// The kinds of file the choosers offer: the pictures the program shows and
// the music it plays, by extension.
const std::vector<std::string>& PictureExtensions();
const std::vector<std::string>& MusicExtensions();

// A chooser filter "(*.a;*.b)|patterns" whose patterns match each extension
// in any case ("*.[jJ][pP][gG]"), as the file system's names come.
wxString ChooserWildcard(const std::vector<std::string>& extensions);

// Whether a chooser offers the file of this name (its bytes, the folder
// before it or not): its extension is one of the kinds, in any case. A name
// that is not UTF-8 is offered as any other.
bool OffersFileName(const std::string& nameBytes, const std::vector<std::string>& extensions);

// Makes the chooser offer the files OffersFileName takes. The toolkit's own
// patterns match the name as it shows it, which for a name that is not UTF-8
// is no longer the file's (it gains " (invalid encoding)").
void OfferFilesByTheirBytes(wxFileDialog& chooser, const std::vector<std::string>& extensions);

// The chosen file's name as the file system has it, byte for byte; empty for
// none. wx's own path drops a name that is not UTF-8.
std::string ChosenFileBytes(wxFileDialog& chooser);

// Asks for a file of the kinds that exists; a name typed that is not a file
// is refused with a message and the chooser asked again. The name's bytes as
// the file system has them; empty when the user cancels.
std::string ChooseExistingFile(wxWindow* parent, const wxString& title, const std::vector<std::string>& extensions);

}  // namespace pelagora::dialogs
