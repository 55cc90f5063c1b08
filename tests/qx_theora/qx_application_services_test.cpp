/*
 * Runs the application's services against the real system: language, processor mask and workers,
 * clock, main window, power, fatal exit, and the loading of the built module. Each in-process test
 * makes its own TestApplication and reads what that object or a RecordingTracer collected, in the
 * order of the calls. What belongs to the whole process, such as locale variables and thread
 * affinity, is saved first and put back afterwards, so that the tests do not depend on their
 * order. The last test uses no application object and works on the shared library itself.
 */
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <dirent.h>
#include <optional>
#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_thread.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

// The locale variables set to one language for the test's life.
class ScopedLanguage {
public:
    // LC_ALL and LC_MESSAGES outrank LANG, so all three are cleared before LANG alone is set; one
    // left over from the caller would hide the locale under test.
    explicit ScopedLanguage(const char* locale)
    {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so that the
            // destructor can unset it again. The text is copied because getenv's pointer need not
            // survive the unsetenv that follows.
            saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
            ::unsetenv(name);
        }
        ::setenv("LANG", locale, 1);
    }
    ~ScopedLanguage()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

private:
    // The names are bare pointers, which holds because they point at string literals.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The threads of this process.
int threadCount()
{
    int count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        // The folder has one entry for each thread, named by its id; "." and ".." are the entries
        // left out. If the folder cannot be opened the count stays 0.
        while (const dirent* entry = ::readdir(tasks))
            count += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return count;
}

TEST(QxApplicationServices, LanguagesComeFromTheLocaleAndAnUnknownOneIsLoggedOnce)
{
    TestApplication application;
    // The names come with and without territory and codeset: "uk" alone is enough, and
    // "pt_BR.UTF-8" gives plain "portuguese".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"en_US.UTF-8", "english"}, {"de_DE", "german"}, {"pt_BR.UTF-8", "portuguese"},
        {"be_BY", "belarussian"},   {"uk", "ukrainian"}, {"ja_JP.eucJP", "japanese"},
    };
    RecordingTracer tracer;
    for (auto [locale, name] : cases) {
        ScopedLanguage language(locale);
        qx::String<32> output;
        EXPECT_STREQ(application.getCurrentLanguage(output).getStr(), name) << locale;
    }
    // Known languages log nothing, so the single record counted below must come from the next
    // loop.
    EXPECT_TRUE(tracer.records.empty());
    // Three lookups leave one record: the two Finnish names share it, and "C" adds none although
    // its answer is empty too.
    for (const char* locale : {"fi_FI.UTF-8", "C", "fi_FI"}) {
        ScopedLanguage language(locale);
        // The text starts as "x", so an empty result shows that the call cleared it and did not
        // just leave it alone.
        qx::String<32> output("x");
        EXPECT_STREQ(application.getCurrentLanguage(output).getStr(), "");
    }
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "getCurrentLanguage() return unknown language ID: fi");
    EXPECT_EQ(tracer.records[0].level, 2);
}

TEST(QxApplicationServices, WorkersFollowTheProcessorMask)
{
    // The mask the thread started with, used for the comparison below and for putting it back at
    // the end.
    cpu_set_t before;
    ASSERT_EQ(::pthread_getaffinity_np(::pthread_self(), sizeof before, &before), 0);
    {
        TestApplication application;
        // With no mask set, starting the services makes no workers and leaves the calling thread's
        // affinity as it was.
        EXPECT_TRUE(application._initServices());
        EXPECT_EQ(application.workerCount(), 0);
        EXPECT_GE(application.getProcessorCount(), 1);
        EXPECT_FALSE(application.getComputerName().empty());
        EXPECT_FALSE(application.getExePath().empty());
        cpu_set_t after;
        ::pthread_getaffinity_np(::pthread_self(), sizeof after, &after);
        EXPECT_TRUE(CPU_EQUAL(&before, &after));
    }
    // Binding needs both processors, so the test stops here on smaller machines. Nothing has to be
    // put back at this point, since no thread was bound yet.
    if (!CPU_ISSET(0, &before) || !CPU_ISSET(2, &before))
        GTEST_SKIP() << "processors 0 and 2 are not both available";
    {
        TestApplication application;
        // Bits 0 and 2 name two processors but make one worker, because the calling thread is
        // itself bound to processor 0.
        application.setProcessorMask((1u << 0) | (1u << 2));
        EXPECT_TRUE(application._initServices());
        EXPECT_EQ(application.workerCount(), 1);
        cpu_set_t bound;
        ::pthread_getaffinity_np(::pthread_self(), sizeof bound, &bound);
        EXPECT_EQ(CPU_COUNT(&bound), 1);
        EXPECT_TRUE(CPU_ISSET(0, &bound));
        // Stopped by hand, so that the worker count can still be read from the living object.
        application._termServices();
        EXPECT_EQ(application.workerCount(), 0);
    }
    ::pthread_setaffinity_np(::pthread_self(), sizeof before, &before);
}

TEST(QxApplicationServices, TheClockWindowAndPowerAreGuarded)
{
    TestApplication application;
    qx::DateTime now;
    EXPECT_TRUE(application.getCurDateTime(now));
    EXPECT_GE(now.year, 2024);
    // A copy of a valid time with one field broken, so that the month is the only thing the check
    // can object to.
    qx::DateTime wrong = now;
    wrong.month = 13;
    EXPECT_FALSE(application.setCurDateTime(wrong));
    EXPECT_FALSE(application.setCurDateTime(now)); // the machine's clock is never set
    EXPECT_EQ(application.getHMainWindow(), nullptr);
    int window = 0, other = 0;
    // Null is reported, the first window is taken silently, and the second is reported but still
    // replaces the first.
    application.setHMainWindow(nullptr);
    application.setHMainWindow(&window);
    application.setHMainWindow(&other);
    EXPECT_EQ(application.getHMainWindow(), &other);
    qx::PowerInfo power;
    EXPECT_FALSE(application.getPowerInfo(power));
    // The messages stand in call order. Refusing the valid time adds none, so a false from
    // setCurDateTime does not by itself mean a report.
    EXPECT_EQ(application.messages(),
              (std::vector<std::string>{"DateTime field error", "Main Window was not created", "Wrong parameters",
                                        "Main application window was already set", "Not implemented"}));
    EXPECT_EQ(application.reports[0].expression, "dateTime.month <= 12");
}

TEST(QxApplicationServicesDeathTest, AFailingStartEndsTheProcessWithItsText)
{
    // This style starts the test program afresh for the child instead of going on from a bare
    // fork, which matters in a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in the child; the parent sees only the exit code and standard error. The
    // expected text is a regular expression, hence the escaped brackets.
    EXPECT_EXIT(
        {
            qx::VideoModuleApp application;
            application.fatalError("Application initialization failed (fileSystem())");
        },
        ::testing::ExitedWithCode(255), "Error\nApplication initialization failed \\(fileSystem\\(\\)\\)\nCheck log for details");
}

TEST(QxApplicationModule, LoadingAndUnloadingTwiceLeavesNoThread)
{
    // The module's start makes the documents folder: a temporary one here.
    TempFolder folder;
    ::setenv("XDG_DOCUMENTS_DIR", (folder / "docs").c_str(), 1);
    const std::string module = std::string(VARN_BIN_DIR) + "/libqx_theora.so";
    // Taken before the first load: the number that each round has to come back to.
    const int threads = threadCount();
    // The second round shows that a module once unloaded can start again from nothing.
    for (int round = 0; round < 2; ++round) {
        void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
        EXPECT_EQ(::dlclose(handle), 0);
        // Really gone: nothing of it may keep it loaded.
        EXPECT_EQ(::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
        // A worker that outlived the unload would raise this count, and would be running code that
        // is no longer mapped.
        EXPECT_EQ(threadCount(), threads);
    }
    // The folder shows that the module's start code ran, and that the library was not merely
    // mapped.
    EXPECT_TRUE(FileExists(folder / "docs"));
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

} // namespace
