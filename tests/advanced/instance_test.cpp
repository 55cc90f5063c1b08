// Instances of a program: the lock in the runtime folder, the shared window
// record and activation, within one process and across two.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "advanced/app_instance.h"
#include "tests/support/temp_folder.h"
#include "platform/instance_lock.h"

// POSIX leaves the declaration of environ to the program; Child copies the variables from it.
extern char** environ;

namespace {

// The roles a child process of this test program plays, chosen by the
// environment before any test runs.
constexpr const char* roleVariable = "VARN_INSTANCE_ROLE";
// Both names share the prefix VARN_INSTANCE_, which Child filters out of the inherited variables.
// A new variable for the roles should keep that prefix.
constexpr const char* nameVariable = "VARN_INSTANCE_NAME";
constexpr xPlatform::eWindowId firstWindow = 0x1234;

// Writes straight to the descriptor without a stdio buffer: the parent gets each line at once, and
// _exit, which flushes nothing, cannot lose one.
void Say(const std::string& text)
{
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    (void)written;
}

// Stands in for the real window activator in the second role and prints the id in hexadecimal, so
// firstWindow appears as "activate 1234".
void SayWindow(xPlatform::eWindowId window)
{
    char line[32];
    std::snprintf(line, sizeof line, "activate %x\n", window);
    Say(line);
}

// First: takes the name, records its window, says so and lives until its
// standard input closes. Second: reports what it finds and activates.
bool RunChildRole()
{
    // Returns false in a normal run, where the variables are not set. In a child it does not
    // return: both roles end in _exit, so main and the tests are not reached there.
    const char* role = getenv(roleVariable);
    const char* name = getenv(nameVariable);
    if (!role || !name)
        return false;
    alarm(60);  // never outlives a test that lost track of it
    if (std::strcmp(role, "first") == 0) {
        eAppInstance instance(name);
        // The window is recorded before "ready" is said, so a process started after that line is
        // sure to find it.
        instance.SetWindowHandle(firstWindow);
        Say(instance.AlreadyExists() ? "exists\n" : "ready\n");
        char byte;
        while (read(STDIN_FILENO, &byte, 1) > 0) {
        }
        // _exit runs no destructor, so the name is given up by the end of the process and not by
        // ~eAppInstance.
        _exit(0);
    }
    xPlatform::SetWindowActivator(SayWindow);
    eAppInstance instance(name);
    Say(instance.AlreadyExists() ? "exists\n" : "alone\n");
    // Called whether or not another instance was found; when alone, it must print nothing.
    instance.Activate();
    _exit(0);
}

// The initialiser runs before main, which is how a child takes its role before googletest starts.
// In the parent the value is false.
const bool childRole = RunChildRole();

// A child process of this program in a role, with pipes to its standard
// input and output.
class Child {
public:
    Child(const char* role, const std::string& name, const std::string& runtime)
    {
        int in[2], out[2];
        // With O_CLOEXEC a child keeps just the copies that dup2 makes on its standard input and
        // output. If it inherited the write end of its own input, it would not see the end of
        // input after CloseInput.
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<std::string> env = {std::string(roleVariable) + "=" + role, std::string(nameVariable) + "=" + name,
                                        "XDG_RUNTIME_DIR=" + runtime};
        // The inherited variables follow without the ones set above; with duplicates it would be
        // open which value getenv finds.
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "VARN_INSTANCE_", 14) != 0 && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
                env.push_back(*e);
        std::vector<char*> envp;
        // The pointers are taken once env is complete, since a later push_back could move the
        // strings. The list must end with a null pointer.
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        // Starts the running program again, whatever its path. The array is writable because argv
        // takes char*.
        char program[] = "/proc/self/exe";
        char* argv[] = {program, nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program, &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops the child's ends. While it held out[1], Line would not see the end of
        // the output after the child had gone.
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~Child()
    {
        CloseInput();
        if (output_ >= 0)
            close(output_);
        // pid_ is -1 after Wait, so a child already collected is not signalled. Otherwise SIGKILL
        // ends it and waitpid keeps it from staying a zombie.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The child's next line; empty when it ends, or says nothing for a
    // long while (a bound against a hung child, not a measured time).
    std::string Line()
    {
        // Reads byte by byte so that nothing after the newline is taken and lost to the next call.
        // An empty result can also mean an empty line, or output that ended; text cut off before
        // its newline is returned as it is.
        std::string line;
        char c;
        while (true) {
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, 30000) != 1 || read(output_, &c, 1) != 1)
                return line;
            if (c == '\n')
                return line;
            line.push_back(c);
        }
    }
    void CloseInput()
    {
        if (input_ >= 0)
            close(input_);
        // Marks the descriptor as closed, so the destructor can call this again without closing a
        // number that may have been reused.
        input_ = -1;
    }
    // The exit code, once the child has ended.
    int Wait()
    {
        // Gives -1 if the child was ended by a signal, for example by its alarm, or if waitpid
        // fails. A clean end of either role gives 0.
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, 0);
        pid_ = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

// Gives environment variables their values back at the end of a test.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::vector<std::string> names) : names_(std::move(names))
    {
        for (const std::string& name : names_) {
            // The value is copied at once, because a later setenv may change what getenv returned.
            // set_ tells an unset variable from an empty one, as both are kept as "".
            const char* value = getenv(name.c_str());
            values_.push_back(value ? value : "");
            set_.push_back(value != nullptr);
        }
    }
    ~SavedEnvironment()
    {
        for (size_t i = 0; i < names_.size(); ++i)
            set_[i] ? setenv(names_[i].c_str(), values_[i].c_str(), 1) : unsetenv(names_[i].c_str());
    }

private:
    std::vector<std::string> names_, values_;
    std::vector<bool> set_;
};

// A private runtime folder for the test's lock files.
class InstanceTest : public ::testing::Test {
protected:
    // Path() ends in a slash, which is cut off so that runtime compares equal to what
    // RuntimeFolder returns. temp must be declared before runtime, which is built from it; saved
    // comes before both and so reads the variables before the body below changes them.
    InstanceTest() : runtime(temp.Path().substr(0, temp.Path().size() - 1))
    {
        // A runtime folder open to others is refused, so without these rights the tests would use
        // the fallback folder.
        chmod(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ~InstanceTest() override { xPlatform::SetWindowActivator(nullptr); }

    SavedEnvironment saved{{"XDG_RUNTIME_DIR", "TMPDIR"}};
    TempFolder temp;
    std::string runtime;
};

// Shared by the tests, since the activator is a plain function pointer and can carry no state.
// Each test that uses it clears it first.
std::vector<xPlatform::eWindowId> activated;
void Record(xPlatform::eWindowId window)
{
    activated.push_back(window);
}

TEST_F(InstanceTest, ASecondProcessFindsTheFirstAndActivatesItsWindow)
{
    ASSERT_FALSE(childRole);
    Child first("first", "varn test", runtime);
    // Waits until the first process holds the name; starting the second earlier would leave it to
    // chance which one is first.
    ASSERT_EQ(first.Line(), "ready");
    {
        Child second("second", "varn test", runtime);
        EXPECT_EQ(second.Line(), "exists");
        EXPECT_EQ(second.Line(), "activate 1234");
        // An empty line here means that the output has ended: one activation and nothing more.
        EXPECT_EQ(second.Line(), "");
        EXPECT_EQ(second.Wait(), 0);
    }
    first.CloseInput();
    EXPECT_EQ(first.Wait(), 0);
    // The lock went with the first process: the next one is alone and
    // finds no window to activate.
    Child third("second", "varn test", runtime);
    EXPECT_EQ(third.Line(), "alone");
    EXPECT_EQ(third.Line(), "");
    EXPECT_EQ(third.Wait(), 0);
}

TEST_F(InstanceTest, WithinOneProcessTheSecondInstanceSeesTheFirstsWindow)
{
    activated.clear();
    xPlatform::SetWindowActivator(Record);
    eAppInstance first("app");
    EXPECT_FALSE(first.AlreadyExists());
    eAppInstance second("app");
    EXPECT_TRUE(second.AlreadyExists());
    second.Activate();  // no window recorded yet
    EXPECT_TRUE(activated.empty());
    first.SetWindowHandle(77);
    // The 99 must be ignored: the activation below reports 77, the window of the instance that
    // holds the name.
    second.SetWindowHandle(99);  // only the first records its window
    second.Activate();
    EXPECT_EQ(activated, std::vector<xPlatform::eWindowId>{77});
    eAppInstance other("other app");
    EXPECT_FALSE(other.AlreadyExists());
}

// Two null names do not collide as two equal names would, and neither recording a window nor
// activating has an effect.
TEST_F(InstanceTest, ANullNameDoesNothing)
{
    activated.clear();
    xPlatform::SetWindowActivator(Record);
    eAppInstance a(nullptr);
    eAppInstance b(nullptr);
    EXPECT_FALSE(b.AlreadyExists());
    a.SetWindowHandle(5);
    b.Activate();
    EXPECT_TRUE(activated.empty());
}

TEST_F(InstanceTest, ARestartedFirstInstanceStartsWithAnEmptyBlock)
{
    {
        eAppInstance first("app");
        first.SetWindowHandle(77);
    }
    eAppInstance first("app");
    EXPECT_FALSE(first.AlreadyExists());
    // A second holder of the same name, used to read the record directly. It must show 0 and not
    // the 77 of the earlier instance, or an activation would go to a window that is gone.
    xPlatform::eInstanceLock probe("app");
    EXPECT_TRUE(probe.AlreadyExists());
    EXPECT_EQ(probe.Window(), 0u);
}

TEST_F(InstanceTest, ALockFileCutShortHoldsNoWindowAndKillsNobody)
{
    activated.clear();
    xPlatform::SetWindowActivator(Record);
    eAppInstance first("app");
    eAppInstance second("app");
    ASSERT_TRUE(second.AlreadyExists());
    first.SetWindowHandle(77);
    const std::string lock = runtime + "/" + xPlatform::eInstanceLock::FileName("app");
    // Neither an empty file nor one of two bytes can hold a whole window id, so Activate must find
    // none and carry on. The file is cut while both instances have it open.
    for (off_t length : {off_t(0), off_t(2)}) {
        ASSERT_EQ(truncate(lock.c_str(), length), 0);
        second.Activate();
        EXPECT_TRUE(activated.empty()) << length;
    }
    // The first instance records its window again.
    first.SetWindowHandle(78);
    // Recording 78 must make the file usable again, without either instance being created anew.
    second.Activate();
    EXPECT_EQ(activated, std::vector<xPlatform::eWindowId>{78});
}

TEST_F(InstanceTest, ALinkAtTheLockPathIsNeverWritten)
{
    const std::string victim = runtime + "/victim.txt";
    const std::string content = "a file of the user's own";
    const std::string lock = runtime + "/" + xPlatform::eInstanceLock::FileName("app");
    using eMakeLink = int (*)(const char*, const char*);
    // A hard link and a symbolic link are tried in turn, as the first is a regular file and the
    // second is not. Both calls have the same signature, so one pointer type serves them.
    for (eMakeLink makeLink : {eMakeLink(link), eMakeLink(symlink)}) {
        WriteFileBytes(victim, content);
        ASSERT_EQ(makeLink(victim.c_str(), lock.c_str()), 0);
        {
            eAppInstance instance("app");
            EXPECT_FALSE(instance.AlreadyExists());
            instance.SetWindowHandle(5);
            xPlatform::eInstanceLock probe("app");
            // With a link at the path the instance runs without a record: it sees no other
            // instance, and the window 5 is stored nowhere.
            EXPECT_FALSE(probe.HasBlock());
            EXPECT_EQ(probe.Window(), 0u);
        }
        EXPECT_EQ(ReadFileBytes(victim), content);
        // Removes the link itself, not the file behind it, and leaves the path free for the next
        // pass. The instances are gone by then because of the inner scope.
        ASSERT_EQ(unlink(lock.c_str()), 0);
    }
    // Once the path is free again, the lock is made there as usual.
    eAppInstance first("app");
    xPlatform::eInstanceLock probe("app");
    EXPECT_TRUE(probe.AlreadyExists());
    EXPECT_TRUE(probe.HasBlock());
}

TEST_F(InstanceTest, NamesStayInsideTheRuntimeFolder)
{
    struct eCase {
        const char* name;
        const char* file;
    };
    // A leading dot and the characters that do not belong in a file name become "_"; letters,
    // digits, "-", "_" and later dots stay. In "../../etc/app" the first dot and the slashes are
    // replaced, which gives "_._.._etc_app" and then ".lock".
    for (const eCase& c : {eCase{"app", "app.lock"}, eCase{"../../etc/app", "_._.._etc_app.lock"},
                           eCase{"..", "_..lock"}, eCase{"", "_.lock"}, eCase{"my app-2.1_x", "my_app-2.1_x.lock"}})
        EXPECT_EQ(xPlatform::eInstanceLock::FileName(c.name), c.file) << c.name;
    eAppInstance instance("../escape");
    EXPECT_TRUE(std::filesystem::exists(runtime + "/_._escape.lock"));
}

TEST_F(InstanceTest, AnUnsafeRuntimeFolderIsNotUsed)
{
    TempFolder other;
    const std::string open = other.Path() + "open";
    const std::string link = other.Path() + "link";
    mkdir(open.c_str(), 0777);
    // mkdir's mode is reduced by the umask, so chmod is needed to get a folder that is really open
    // to all.
    chmod(open.c_str(), 0777);
    ASSERT_EQ(symlink(runtime.c_str(), link.c_str()), 0);
    const std::string tmp = other.Path() + "tmp";
    mkdir(tmp.c_str(), 0700);
    setenv("TMPDIR", tmp.c_str(), 1);
    const std::string fallback = tmp + "/varn-" + std::to_string(getuid());
    struct eCase {
        const char* runtime;
        std::string folder;
    };
    // The fixture's folder is taken as it is. An open folder, a symbolic link, a relative path and
    // an unset variable each lead to varn- and the user id under TMPDIR.
    for (const eCase& c : {eCase{runtime.c_str(), runtime}, eCase{open.c_str(), fallback},
                           eCase{link.c_str(), fallback}, eCase{"relative", fallback}, eCase{nullptr, fallback}}) {
        if (c.runtime)
            setenv("XDG_RUNTIME_DIR", c.runtime, 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(xPlatform::eInstanceLock::RuntimeFolder(), c.folder) << (c.runtime ? c.runtime : "unset");
    }
    // A fallback that someone opened to others is refused too.
    chmod(fallback.c_str(), 0777);
    unsetenv("XDG_RUNTIME_DIR");
    // With no folder left the result is empty, and an instance then behaves as if it were alone,
    // so the program can still start.
    EXPECT_EQ(xPlatform::eInstanceLock::RuntimeFolder(), "");
    eAppInstance none("app");
    EXPECT_FALSE(none.AlreadyExists());
}

}  // namespace
