// The game program as a child process.
#include "tests/game/support/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_paths.h"

extern char** environ;

namespace {

// The variable's name with its '='.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=') + 1); }

}  // namespace

ProgramRun StartProgram(const std::vector<std::string>& changes)
{
    // The changes go in first, and an inherited entry follows only if no change has its name:
    // {"HOME=/tmp/x"} displaces the parent's HOME.
    std::vector<std::string> environment(changes);
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool changed = false;
        for (const std::string& change : changes)
            changed = changed || NameOf(text) == NameOf(change);
        if (!changed)
            environment.push_back(text);
    }
    // These pointers lead into the strings of environment, so they are taken only once that vector
    // has stopped growing.
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    ProgramRun run;
    int channel[2];
    if (::pipe(channel) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = VARN_BIN_DIR "/varnholt";
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    // The parent's write end is closed next; while it stayed open, the read loop in WaitProgram
    // would never meet end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    // posix_spawn returns an error number, not -1. On failure pid stays -1, which makes
    // WaitProgram return at once.
    if (spawned != 0) {
        ::close(channel[0]);
        return run;
    }
    run.pid = child;
    run.errors = channel[0];
    return run;
}

ProgramExit WaitProgram(ProgramRun& run)
{
    ProgramExit result;
    if (run.pid < 0)
        return result;
    char buffer[4096];
    // Reading comes before waiting: a child that filled the pipe would block on its write and
    // never exit.
    for (ssize_t n; (n = ::read(run.errors, buffer, sizeof buffer)) > 0;)
        result.errors.append(buffer, size_t(n));
    ::close(run.errors);
    int status = 0;
    // An exit with 3 gives code 3; a child ended by SIGKILL fails WIFEXITED and leaves -1.
    if (::waitpid(run.pid, &status, 0) == run.pid && WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    // A second wait on the same run then returns an empty result and leaves the closed descriptor
    // alone.
    run.pid = -1;
    return result;
}

ProgramExit RunProgram(const std::vector<std::string>& changes)
{
    ProgramRun run = StartProgram(changes);
    return WaitProgram(run);
}
