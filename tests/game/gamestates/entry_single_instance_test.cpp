// One copy of the program per user: a second copy gives way without
// touching the first one's logs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gamestates/gamestates_single_instance.h"
#include "platform/instance_lock.h"
#include "tests/game/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

// Takes the lock as the running copy holds it, in the runtime folder given.
std::unique_ptr<xPlatform::eInstanceLock> HoldLock(const std::string& runtime, const std::string& home)
{
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    // Copied before the variable is set, because setenv may overwrite or free the text getenv
    // pointed to.
    const std::string saved = before ? before : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Built while the variable points at the test's folder; the variable is put back right after,
    // so the change does not reach later code in this process.
    auto lock = std::make_unique<xPlatform::eInstanceLock>(InstanceLockName(home.c_str()));
    // A variable that was not set is removed again and not left empty, which would be a different
    // state.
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
    // The user's part is the last piece of the home path. A closing slash is ignored, a bare name
    // stands for itself, and a null or empty path leaves the base alone.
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
    // The runtime folder has to exist before the lock is taken in it; 0700 keeps it to its owner.
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    const std::string debugLog = docs + "/varnholt/Vh_Debug.log";
    const std::string errorLog = docs + "/varnholt/Vh_Error.log";
    WriteFileBytes(debugLog, "0.0010: the first copy's line\r\n");
    WriteFileBytes(errorLog, "0.0020: the first copy's error\r\n");
    WriteFileBytes(home + "/.keep", "");

    // Kept in a local until the test ends, so the lock is still held while the second copy runs.
    const auto lock = HoldLock(runtime, home);
    // Shows that the test itself is the first holder; otherwise the second copy's exit would prove
    // nothing about this lock.
    ASSERT_FALSE(lock->AlreadyExists());
    // The same HOME and runtime folder as given to HoldLock, so both sides arrive at the same
    // lock.
    const ProgramExit second = RunProgram({"HOME=" + home, "XDG_RUNTIME_DIR=" + runtime, "XDG_DOCUMENTS_DIR=" + docs});
    // Giving way is a normal end with code 0, not an error; the message goes to the error output.
    EXPECT_EQ(second.code, 0) << second.errors;
    EXPECT_NE(second.errors.find("Varnholt\nAnother copy of this application is already running.\n"
                                 "You cannot run multiple instances of this application simultaneously.\n"),
              std::string::npos)
        << second.errors;
    EXPECT_EQ(ReadFileBytes(debugLog), "0.0010: the first copy's line\r\n");
    EXPECT_EQ(ReadFileBytes(errorLog), "0.0020: the first copy's error\r\n");
    // The whole tree is compared, so a new or renamed log beside the old ones would fail too.
    EXPECT_EQ(FolderTree(docs), (std::vector<std::string>{"varnholt", "varnholt/Vh_Debug.log", "varnholt/Vh_Error.log"}));
}
