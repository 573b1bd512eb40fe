/*
 * Gives each test a fresh temporary root and points the cache, config and runtime variables at
 * folders under it. It also resets the random sequence and swaps the message-box, URL and exit
 * seams for ones that record into the fixture. TearDown undoes all of it: a variable that was set
 * gets its saved value back, one that was unset is unset again, and the root is deleted.
 */
#include "common/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/PlatformSeams.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::platform;

namespace {
const char* kVars[3] = {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"};
}

void TestEnvironment::SetUp()
{
    // mkdtemp rewrites the trailing Xs in place, so the template has to be a writable array rather
    // than a pointer to a literal.
    char tmpl[] = "/tmp/pelagora-test-XXXXXX";
    char* dir = mkdtemp(tmpl);
    ASSERT_NE(dir, nullptr);
    m_root = dir;
    // Saving happens before the setenv calls below; otherwise the values saved would be this
    // test's own paths.
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(kVars[i]);
        m_had[i] = v != nullptr;
        if (v) m_saved[i] = v;
    }
    setenv("XDG_CACHE_HOME", (m_root + "/cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (m_root + "/run").c_str(), 1);
    // Only the runtime folder is made here; the cache and config folders are left for the code
    // under test to create.
    std::filesystem::create_directories(m_root + "/run");
    CRuntimeRand::Reset();
    PlatformSeams& s = GetPlatformSeams();
    s.messageBox = [this](const std::string& t, const std::string& c, long st) {
        m_boxes.push_back({t, c, st});
        // Every box is answered with IDOK, so code that asks for confirmation always goes on.
        return IDOK;
    };
    s.openUrl = [this](const std::string& u, const std::function<void()>&) { m_urls.push_back(u); };
    s.exitProcess = [this](int code) {
        m_exits.push_back(code);
        throw ProcessExit{code};
    };
}

void TestEnvironment::TearDown()
{
    ResetPlatformSeams();
    CRuntimeRand::Reset();
    for (int i = 0; i < 3; ++i) {
        if (m_had[i]) setenv(kVars[i], m_saved[i].c_str(), 1);
        else unsetenv(kVars[i]);
    }
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

std::string TestEnvironment::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
