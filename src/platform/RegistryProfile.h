#pragma once
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

// The application's own profile, a per-user file ($XDG_CONFIG_HOME/pelagora/
// pelagora.conf, else ~/.config/...) in the private-profile form. The program
// only reads it; values are put there from outside. The file and its folder
// may be symbolic links, as dotfile managers make them.
int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);

std::string RegistryProfilePath();

}  // namespace pelagora::platform
