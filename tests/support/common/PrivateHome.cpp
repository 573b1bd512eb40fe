// Every test process gets cache, config and runtime folders of its own,
// made before main() (so before GTK or anything else reads them) and removed
// at the end. Test processes run side by side under ctest -j; with shared
// folders one test's settings file or single-instance lock would be
// another's, and a test would pass or fail by what ran next to it.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
class PrivateHome {
public:
    PrivateHome()
    {
        namespace fs = std::filesystem;
        // A test that starts its own binary again as the program's second
        // process hands the child its folders: the two share one lock folder.
        if (std::getenv("PELAGORA_TEST_SHARED_HOME")) {
            unsetenv("PELAGORA_TEST_SHARED_HOME");
            return;
        }
        const char* base = std::getenv("PELAGORA_TEST_HOME_BASE");
        const char* tmp = std::getenv("TMPDIR");
        const fs::path parent = base && *base ? base : tmp && *tmp ? tmp : "/tmp";
        std::error_code ec;
        fs::create_directories(parent, ec);
        std::string pattern = (parent / "home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;   // the variables stay as given
        m_root = pattern;
        const std::string cache = m_root + "/cache", config = m_root + "/config", run = m_root + "/run";
        fs::create_directories(cache, ec);
        fs::create_directories(config, ec);
        ::mkdir(run.c_str(), 0700);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    }
    ~PrivateHome()
    {
        if (m_root.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    std::string m_root;
};

const PrivateHome g_privateHome;
}  // namespace
