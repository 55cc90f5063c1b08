// One copy of the program per user: a second copy gives way without
// touching the first one's logs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gamestates/gamestates_single_instance.h"
#include "platform/instance_lock.h"
#include "test_paths.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

struct Exit {
    int code = -1;
    std::string errors;
};

// Runs the program with the environment changed as given; what it wrote to
// its standard error stream.
Exit RunProgram(const std::vector<std::string>& changes)
{
    std::vector<std::string> environment(changes);
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool changed = false;
        for (const std::string& change : changes)
            changed = changed || text.compare(0, change.find('=') + 1, change, 0, change.find('=') + 1) == 0;
        if (!changed)
            environment.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    Exit result;
    int channel[2];
    if (::pipe(channel) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = VARN_BIN_DIR "/varnholt";
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.errors.append(buffer, size_t(n));
    ::close(channel[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    return result;
}

// Takes the lock as the running copy holds it, in the runtime folder given.
std::unique_ptr<xPlatform::eInstanceLock> HoldLock(const std::string& runtime, const std::string& home)
{
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = before ? before : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    auto lock = std::make_unique<xPlatform::eInstanceLock>(InstanceLockName(home.c_str()));
    if (before)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    return lock;
}

} // namespace

TEST(EntrySingleInstance, TheLockIsNamedPerUser)
{
    const std::string base = instanceLockBase;
    EXPECT_EQ(base, "Varnholt mutex {6C0F3A52-9B1E-4D87-A4C3-2E5B7F19D860}");
    EXPECT_EQ(InstanceLockName("/home/ann"), base + "ann");
    EXPECT_EQ(InstanceLockName("/home/ann/"), base + "ann");
    EXPECT_EQ(InstanceLockName("ann"), base + "ann");
    EXPECT_EQ(InstanceLockName(nullptr), base);
    EXPECT_EQ(InstanceLockName(""), base);
    EXPECT_NE(InstanceLockName("/home/ann"), InstanceLockName("/home/bob"));
}

TEST(EntrySingleInstance, ASecondCopyGivesWayAndLeavesTheLogsAlone)
{
    TempFolder root;
    const std::string home = root / "home/tester";
    const std::string runtime = root / "run";
    const std::string docs = root / "docs";
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    const std::string debugLog = docs + "/varnholt/Vh_Debug.log";
    const std::string errorLog = docs + "/varnholt/Vh_Error.log";
    WriteFileBytes(debugLog, "0.0010: the first copy's line\r\n");
    WriteFileBytes(errorLog, "0.0020: the first copy's error\r\n");
    WriteFileBytes(home + "/.keep", "");

    const auto lock = HoldLock(runtime, home);
    ASSERT_FALSE(lock->AlreadyExists());
    const Exit second = RunProgram({"HOME=" + home, "XDG_RUNTIME_DIR=" + runtime, "XDG_DOCUMENTS_DIR=" + docs});
    EXPECT_EQ(second.code, 0) << second.errors;
    EXPECT_NE(second.errors.find("Varnholt\nAnother copy of this application is already running.\n"
                                 "You cannot run multiple instances of this application simultaneously.\n"),
              std::string::npos)
        << second.errors;
    EXPECT_EQ(ReadFileBytes(debugLog), "0.0010: the first copy's line\r\n");
    EXPECT_EQ(ReadFileBytes(errorLog), "0.0020: the first copy's error\r\n");
    EXPECT_EQ(FolderTree(docs), (std::vector<std::string>{"varnholt", "varnholt/Vh_Debug.log", "varnholt/Vh_Error.log"}));
}
