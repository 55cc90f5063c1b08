// Modules loaded by path, and why a load fails.
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/module.h"
#include "platform/thread.h"
#include "test_paths.h"

TEST(Module, LoadsByPathAndTellsWhyNot)
{
    int32_t error = 0;
    // A library of this build: loaded (again) and freed.
    xPlatform::eModuleHandle module = xPlatform::LoadModule(VARN_BIN_DIR "/libplatform_core.so", &error);
    ASSERT_NE(module, nullptr);
    xPlatform::FreeModule(module);

    EXPECT_EQ(xPlatform::LoadModule(VARN_BIN_DIR "/libno_such_module.so", &error), nullptr);
    EXPECT_EQ(error, xPlatform::moduleNotFound);
    EXPECT_EQ(error, 126);
    // The path runs through a regular file as if it were a folder, which also counts as not found.
    EXPECT_EQ(xPlatform::LoadModule(VARN_BIN_DIR "/libplatform_core.so/inner.so", &error), nullptr);
    EXPECT_EQ(error, 126);

    const std::string junk = testing::TempDir() + "libjunk_module.so";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(junk) << "no module\n";
    // Clears the 126 left by the loads above.
    error = 0;
    EXPECT_EQ(xPlatform::LoadModule(junk, &error), nullptr);
    EXPECT_EQ(error, xPlatform::moduleBadFormat);
    EXPECT_EQ(error, 193);
    // A folder is there, but no module.
    EXPECT_EQ(xPlatform::LoadModule(VARN_BIN_DIR, &error), nullptr);
    EXPECT_EQ(error, 193);
    std::remove(junk.c_str());
    xPlatform::FreeModule(nullptr);
}

TEST(Thread, BindsTheCallingThreadOnlyToAProcessorThatExists)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    // The process may be confined to some processors, so 0 is not a given: with 2 and 3 allowed,
    // the search stops at 2.
    int usable = 0;
    while (!CPU_ISSET(usable, &allowed))
        ++usable;
    xPlatform::eThread worker;
    bool bound = false;
    bool none = true;
    bool negative = true;
    bool on = false;
    // Binding happens on a worker so that the test's own thread keeps its processors.
    worker.Start(
        [&] {
            bound = xPlatform::BindCurrentThread(usable);
            // One past the highest index a cpu_set_t can hold.
            none = xPlatform::BindCurrentThread(CPU_SETSIZE);
            negative = xPlatform::BindCurrentThread(-1);
            on = sched_getcpu() == usable;
        },
        xPlatform::eThreadPriority::normal, xPlatform::eThread::anyProcessor);
    // The worker writes the flags by reference; they may be read only after this.
    worker.Join();
    EXPECT_TRUE(bound);
    EXPECT_FALSE(none);
    EXPECT_FALSE(negative);
    // The failed binds left the first in place.
    EXPECT_TRUE(on);
}
