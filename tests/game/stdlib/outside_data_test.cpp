// The outside-data guard: an engine error inside it is a report, the
// handler in force before it comes back however it ends, and other threads
// keep that handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "game/stdlib/stdlib_outside_data.h"
#include "tests/support/default_handler_child.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/throwing_handler.h"

namespace {

using Game::OutsideData;

constexpr xDebug::eWhere kWhere{"Test/Reader", 7};

void Fail() { xDebug::Error({"sdl_reader", 625}, "SDL: unexpected token"); }

// What a failing read reports, whether Run answered false, and whether the
// handler of before is in force afterwards, as one text.
std::string FailingRun()
{
    xDebug::eErrorHandler* const before = xDebug::CurrentErrorHandler();
    ReportRecorder reports;
    const bool whole = OutsideData::Run(kWhere, "/set/x.set", Fail);
    std::string text = whole ? "whole" : "failed";
    for (const std::string& line : reports.lines)
        text += "|" + line;
    return text + (xDebug::CurrentErrorHandler() == before ? "|restored" : "|other handler");
}

TEST(OutsideDataTest, AnErrorIsReportedWithTheFileAndTheHandlerOfBeforeComesBack)
{
    const std::string expected = "failed|Test/Reader(7) : /set/x.set: SDL: unexpected token (sdl_reader, 625)|restored";
    const ChildRun child = RunUnderDefaultHandler(FailingRun);
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.text, expected);
    xTest::eThrowingHandlerGuard throwing;
    EXPECT_EQ(FailingRun(), expected);
}

TEST(OutsideDataTest, GuardsNestAndAnyOtherExceptionLeavesThroughThem)
{
    xTest::eThrowingHandlerGuard throwing;
    xDebug::eErrorHandler* const before = xDebug::CurrentErrorHandler();
    ReportRecorder reports;
    EXPECT_FALSE(OutsideData::Run(kWhere, "outer", [&] {
        EXPECT_FALSE(OutsideData::Run(kWhere, "inner", Fail));
        EXPECT_NE(xDebug::CurrentErrorHandler(), before);
        Fail();
    }));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{
                                 "Test/Reader(7) : inner: SDL: unexpected token (sdl_reader, 625)",
                                 "Test/Reader(7) : outer: SDL: unexpected token (sdl_reader, 625)"}));
    EXPECT_THROW(OutsideData::Run(kWhere, "x", [] { throw std::runtime_error("other"); }), std::runtime_error);
    EXPECT_EQ(xDebug::CurrentErrorHandler(), before);
    // The engine's fatal path is left alone outside every guard.
    EXPECT_EQ(xTest::ErrorTextOf(Fail), "SDL: unexpected token (sdl_reader, 625)\n");
}

TEST(OutsideDataTest, AnotherThreadKeepsTheHandlerOfBefore)
{
    xTest::eThrowingHandlerGuard throwing;
    ReportRecorder reports;
    std::string seen;
    EXPECT_TRUE(OutsideData::Run(kWhere, "x", [&] {
        std::thread([&] {
            try {
                Fail();
            } catch (const xTest::eErrorThrown& error) {
                seen = error.Text();
            }
        }).join();
    }));
    EXPECT_EQ(seen, "SDL: unexpected token (sdl_reader, 625)\n");
    EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
