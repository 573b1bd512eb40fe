/*
 * Checks that DisplayFileName turns a file name's raw bytes into UTF-8 text read in the encoding
 * G_FILENAME_ENCODING names. Bytes that do not decode come out as U+FFFD, and every result must
 * pass IsValidUtf8. ScopedEnv sets each variable for one case and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/FileNameText.h"

using namespace pelagora::platform;

namespace {

// Sets an environment variable for the scope, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // Whether the variable existed is kept apart from its old value, so a variable that was
        // absent is removed again rather than set.
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had) setenv(m_name, m_old.c_str(), 1);
        else unsetenv(m_name);
    }

private:
    // The caller's pointer is kept, not copied, so the name must outlive the object; the literals
    // passed here do.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

}  // namespace

TEST(FileNameText, NamesShowInTheFileSystemsEncodingWithReplacementCharacters)
{
    // U+FFFD, the replacement character, as UTF-8 bytes.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* encoding;  // G_FILENAME_ENCODING, nullptr for none
        // Each bad byte gets its own replacement: the three bytes "\xED\xA0\x80" give three
        // U+FFFD. In "a\xC3(b", only "\xC3" is replaced and "(" is kept.
        std::string bytes, shown;
    } cases[] = {
        {nullptr, "/home/u/Grüße 魚.png", "/home/u/Grüße 魚.png"},
        {nullptr, "/home/u/caf\xE9.png", "/home/u/caf" + fffd + ".png"},
        {nullptr, "a\xC3(b", "a" + fffd + "(b"},                     // a lead byte without its follower
        {nullptr, "\xC0\xAF.mp3", fffd + fffd + ".mp3"},              // an overlong "/"
        {nullptr, "\xED\xA0\x80x", fffd + fffd + fffd + "x"},         // a surrogate
        {nullptr, "end\xF0\x9F\x90", "end" + fffd + fffd + fffd},     // cut short at the end
        {"ISO-8859-1", "/home/u/caf\xE9.png", "/home/u/café.png"},
        {"ISO-8859-1,UTF-8", "caf\xE9", "café"},
        {"ASCII", "a\xE9z", "a" + fffd + "z"},
        {"no-such-encoding", "a\xE9z", "a" + fffd + "z"},
    };
    // Stays unset for the whole loop, so only G_FILENAME_ENCODING chooses the encoding.
    ScopedEnv broken("G_BROKEN_FILENAMES", nullptr);
    for (const Case& c : cases) {
        ScopedEnv encoding("G_FILENAME_ENCODING", c.encoding);
        EXPECT_EQ(DisplayFileName(c.bytes), c.shown) << (c.encoding ? c.encoding : "UTF-8") << " " << c.bytes;
        // Holds even for an encoding name that cannot be used.
        EXPECT_TRUE(IsValidUtf8(DisplayFileName(c.bytes)));
    }
}
