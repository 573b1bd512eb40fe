#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The program in a child process: this test binary again, running only one
// disabled case, which starts the aquarium and holds it in a state the parent
// names in its environment. For what ends the process (a signal, a window's
// close that ends the program), which a test cannot watch from inside.
class CChildProgram {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;
    CChildProgram() = default;
    CChildProgram(const CChildProgram&) = delete;
    CChildProgram& operator=(const CChildProgram&) = delete;
    // A child still running is killed.
    ~CChildProgram();

    // Starts the case with the variables added to the environment and its
    // stderr into the file; false when it could not be started. The child
    // shares the test's settings, cache and runtime folders.
    bool Start(const std::string& testCase, const Environment& environment, const std::string& errorsPath);
    // Whether it has ended (and then its status is known).
    bool Ended();
    pid_t Pid() const { return m_pid; }
    // Waits for the end; false (and the child killed) when none came in time.
    bool WaitEnd(int milliseconds);
    void Kill();
    // The exit code, or minus the signal that ended it.
    int ExitStatus() const;
    // What it wrote to stderr.
    std::string Errors() const;

private:
    pid_t m_pid = 0;
    int m_status = 0;
    bool m_ended = false;
    std::string m_errors;
};

// Polls the condition every 10 ms; false when the time ran out first.
bool PollFor(const std::function<bool()>& condition, int milliseconds);
bool FileExists(const std::string& path);
// Writes the text to the file in one go (a file the other process polls for).
void WriteFileText(const std::string& path, const std::string& text);
