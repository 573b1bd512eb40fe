#pragma once
#include <string>
#include "dialogs/Namespace.h"

class wxWindow;

namespace pelagora::dialogs {

// Why the settings file could not keep the file as a row of the list named
// ("music list"), as the first line of the refusal box; empty when it can.
// A row it could not keep would be gone at the next start.
std::string CannotKeepText(const std::string& listName, const std::string& path);

// The box that refuses a file a list does not take: the reason, then the
// file's name as the user reads it.
void ShowListRefusal(const std::string& why, const std::string& path, wxWindow* parent = nullptr);

}  // namespace pelagora::dialogs
