/*
 * Runs this same test binary again as a child process that runs one gtest case, with extra
 * environment variables and its stderr sent to a file, and tracks whether and how it ended. Start
 * sets the variables in this process only for the spawn. Ended polls without blocking, WaitEnd
 * polls through PollFor and kills the child on timeout, and Kill reaps it so its status is known.
 */
#include "wx/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <wx/time.h>

#include "common/TestEnvironment.h"

extern char** environ;

CChildProgram::~CChildProgram() { Kill(); }

bool CChildProgram::Start(const std::string& testCase, const Environment& environment, const std::string& errorsPath)
{
    m_errors = errorsPath;
    m_ended = false;
    Environment all = environment;
    // The child always gets the shared-home variable on top of the caller's.
    all.emplace_back("PELAGORA_TEST_SHARED_HOME", "1");
    for (const auto& [name, value] : all) setenv(name.c_str(), value.c_str(), 1);
    const std::string filter = "--gtest_filter=" + testCase;
    std::vector<char*> argv = {const_cast<char*>("/proc/self/exe"), const_cast<char*>("--gtest_also_run_disabled_tests"),
                               const_cast<char*>(filter.c_str()), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // The child inherits environ, which holds the variables set just above.
    const int spawned = posix_spawn(&child, "/proc/self/exe", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    for (const auto& [name, value] : all) unsetenv(name.c_str());
    m_pid = spawned == 0 ? child : 0;
    return m_pid != 0;
}

bool CChildProgram::Ended()
{
    if (m_ended) return true;
    if (m_pid == 0) return false;
    // With WNOHANG, waitpid returns 0 while the child runs; m_ended latches because a reaped pid
    // cannot be waited for again.
    m_ended = waitpid(m_pid, &m_status, WNOHANG) == m_pid;
    return m_ended;
}

bool CChildProgram::WaitEnd(int milliseconds)
{
    if (PollFor([&] { return Ended(); }, milliseconds)) return true;
    Kill();
    return false;
}

void CChildProgram::Kill()
{
    if (m_pid == 0 || Ended()) return;
    kill(m_pid, SIGKILL);
    // The blocking wait reaps the child and fills m_status, so ExitStatus then gives -9.
    waitpid(m_pid, &m_status, 0);
    m_ended = true;
}

// For example, exit(3) gives 3 and SIGKILL gives -9.
int CChildProgram::ExitStatus() const { return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -WTERMSIG(m_status); }

std::string CChildProgram::Errors() const { return TestEnvironment::ReadFile(m_errors); }

bool PollFor(const std::function<bool()>& condition, int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    // The condition is checked before the clock, so a condition that holds at once returns true
    // even with 0 ms.
    while (!condition()) {
        if (wxGetLocalTimeMillis() > end) return false;
        usleep(10000);
    }
    return true;
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

void WriteFileText(const std::string& path, const std::string& text)
{
    // Renamed into place, so that the reader never sees half of it.
    const std::string part = path + ".part";
    if (FILE* f = std::fopen(part.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
        std::rename(part.c_str(), path.c_str());
    }
}
