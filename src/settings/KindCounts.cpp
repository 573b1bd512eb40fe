#include "settings/KindCounts.h"

#include <cstdio>

#include "platform/PrivateProfile.h"
#include "settings/AquariumSettings.h"
#include "settings/Namespace.h"

namespace pelagora::settings {

void WriteFishNumberSection(const int* counts, int n)
{
    // Without a folder the start has said so already; counts change while a
    // dialog is open, and a box for each change would only repeat it.
    const std::string path = SettingsFilePathQuietly();
    if (path.empty()) return;
    ProfileEntries entries;
    for (int i = 0; i < n; ++i) {
        char key[16], value[16];
        std::snprintf(key, sizeof key, "Fish%d", i);
        std::snprintf(value, sizeof value, "%d", counts[i]);
        entries.emplace_back(key, value);
    }
    WritePrivateProfileStrings("Fish Number", entries, path);
}

void CFishNumberFile::OnFishCountsChanged(const IKindCounts& counts)
{
    int values[kFishKinds];
    for (int k = 0; k < kFishKinds; ++k) values[k] = counts.Count(k);
    WriteFishNumberSection(values, kFishKinds);
}

}  // namespace pelagora::settings
