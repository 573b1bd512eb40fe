/*
 * Builds the per-user profile path from XDG_CONFIG_HOME or HOME and reads integers from that file
 * through the linked-file reader, giving back the default when neither names an absolute folder.
 */
#include "platform/RegistryProfile.h"

#include <cstdlib>

#include "platform/PrivateProfile.h"
#include "platform/Namespace.h"

namespace pelagora::platform {

std::string RegistryProfilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
    if (config && config[0] == '/') return std::string(config) + "/pelagora/pelagora.conf";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return {};
    return std::string(home) + "/.config/pelagora/pelagora.conf";
}

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue)
{
    std::string path = RegistryProfilePath();
    if (path.empty()) return defaultValue;
    return GetLinkedProfileInt(section, entry, defaultValue, path);
}

}  // namespace pelagora::platform
