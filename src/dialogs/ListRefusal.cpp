/*
 * Builds the refusal text for a list row the settings file cannot store, and shows it in an error
 * box with the file's display name.
 */
#include "dialogs/ListRefusal.h"

#include "platform/FileNameText.h"
#include "platform/PlatformSeams.h"
#include "settings/PathListSection.h"
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

std::string CannotKeepText(const std::string& listName, const std::string& path)
{
    std::string why;
    // An empty return tells the caller that CanStore accepted the path.
    if (CPathListSection::CanStore(path, &why)) return std::string();
    return "The file cannot be added to the " + listName + ": " + why + ".";
}

void ShowListRefusal(const std::string& why, const std::string& path, wxWindow* parent)
{
    ShowMessageBox(why + "\n" + DisplayFileName(path), "ERROR", MB_OK, parent);
}

}  // namespace pelagora::dialogs
