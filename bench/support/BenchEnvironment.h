#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/PlatformSeams.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"

using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

// What a benchmark of the running program needs around it, as the tests have
// it: its own cache, config and runtime folders, a fresh random sequence, the
// program's globals at their start values, no sound and no message boxes.
class CBenchEnvironment {
public:
    CBenchEnvironment()
    {
        // The offscreen context needs no X server, and Mesa must not write a shader cache.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        char tmpl[] = "/tmp/pelagora-bench-XXXXXX";
        if (const char* dir = mkdtemp(tmpl)) m_root = dir;
        setenv("XDG_CACHE_HOME", (m_root + "/cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_root + "/run").c_str(), 1);
        std::error_code ec;
        std::filesystem::create_directories(m_root + "/run", ec);
        CRuntimeRand::Reset();
        PlatformSeams& s = GetPlatformSeams();
        s.messageBox = [](const std::string& text, const std::string&, long) {
            std::fprintf(stderr, "message box: %s\n", text.c_str());
            return IDOK;
        };
        s.openUrl = [](const std::string&, const std::function<void()>&) {};
        s.exitProcess = [](int code) {
            std::fprintf(stderr, "the program asked to end (%d)\n", code);
            std::abort();
        };
        CEffectSoundPlayer::SetSeam({[](const std::string&, uint32_t) {}, [] {}});
    }
    ~CBenchEnvironment()
    {
        CEffectSoundPlayer::ClearSeam();
        ResetPlatformSeams();
        CRuntimeRand::Reset();
        std::error_code ec;
        if (!m_root.empty()) std::filesystem::remove_all(m_root, ec);
    }
    CBenchEnvironment(const CBenchEnvironment&) = delete;
    CBenchEnvironment& operator=(const CBenchEnvironment&) = delete;

private:
    std::string m_root;
};
