#pragma once
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

// The program's per-user working folder ($XDG_CACHE_HOME/pelagora/, else
// ~/.cache/pelagora/), created private to the user (mode 0700). Returned with
// a trailing "/". When it cannot be had: the box "Error Find TempPath." captioned
// "ERROR", with the folder and the reason on a line of their own, and an empty string.
std::string GetTempFolder();

// The same folder without the box: empty when it cannot be had. An existing
// folder is used only when it is a real folder (not a link), owned by the user
// and not writable by group or others; it is never changed to make it so.
std::string FindTempFolder(std::string* why = nullptr);

// The box's text when the folder cannot be had.
std::string TempFolderErrorText(const std::string& why);

// Creates each missing folder of the path with the mode; true when it exists as a folder.
bool MakeFolders(const std::string& path, unsigned mode);

// Whether the path is a real folder of the user's that no one else can write;
// why not, when it is not.
bool IsPrivateFolder(const std::string& path, std::string& why);

}  // namespace pelagora::platform
