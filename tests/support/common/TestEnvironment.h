#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives a test its own cache, config and runtime folders, a fresh random
// sequence and recording platform seams; everything is put back afterwards.
class TestEnvironment : public ::testing::Test {
public:
    static std::string ReadFile(const std::string& path);

protected:
    void SetUp() override;
    void TearDown() override;

    std::string Root() const { return m_root; }

    struct Box {
        std::string text, caption;
        long style;
    };
    std::vector<Box> m_boxes;
    std::vector<std::string> m_urls;
    std::vector<int> m_exits;

private:
    std::string m_root;
    std::string m_saved[3];
    bool m_had[3] = {};
};

// Thrown by the recording exit seam, so code under test stops where the process would.
struct ProcessExit {
    int code;
};
