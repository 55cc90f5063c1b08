// The guarded read of outside data: a fatal error inside it is the read's
// refusal, told as a warning with the file being read, without the banner
// of a handled exception, and the program goes on.
#include <gtest/gtest.h>

#include <string>

#include "base/debug.h"
#include "base/outside_read.h"
#include "support/console_capture.h"
#include "support/default_handler_child.h"

namespace {

constexpr xDebug::eWhere kRefused{"reader", 9};

// What a failing read tells, and whether the read answered false and the
// handler of before came back, as one text.
std::string RefusedRead()
{
    xDebug::eErrorHandler* const before = xDebug::CurrentErrorHandler();
    xTest::eConsoleCapture capture;
    const bool whole = xDebug::ReadOutside(kRefused, "/set/x.set", [] {
        xDebug::Error({"sdl_reader", 625}, "SDL: unexpected token");
    });
    return std::string(whole ? "whole|" : "refused|") + capture.Text() +
           (xDebug::CurrentErrorHandler() == before ? "|restored" : "|other handler");
}

TEST(OutsideReadTest, AnErrorInsideIsAWarningWithTheFileAndTheProgramGoesOn)
{
    const ChildRun child = RunUnderDefaultHandler(RefusedRead);
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.text, "refused|/set/x.set: SDL: unexpected token (sdl_reader, 625) (reader, 9)\n|restored");
    // A read that runs to its end tells nothing.
    xTest::eConsoleCapture capture;
    EXPECT_TRUE(xDebug::ReadOutside(kRefused, "x", [] {}));
    EXPECT_EQ(capture.Text(), "");
}

}  // namespace
