/*
 * Checks that the process reports an absolute path to its own executable and a command line whose
 * first word names the program.
 */
#include <gtest/gtest.h>

#include "platform/process_info.h"

namespace {

TEST(ProcessInfo, TheExecutableAndTheCommandLine)
{
    const std::string exe = xPlatform::ExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    EXPECT_EQ(exe.substr(exe.rfind('/') + 1), "platform_tests");
    // The program's name comes first, then the arguments CTest gave.
    const std::string line = xPlatform::CommandLine();
    const std::string program = line.substr(0, line.find(' '));
    EXPECT_NE(program.find("platform_tests"), std::string::npos) << line;
    // No NUL may remain between or after the arguments.
    EXPECT_EQ(line.find('\0'), std::string::npos);
}

}  // namespace
