/*
 * Checks the global application pointer, the fatal error path and the form of a debug output line.
 * The fatal error runs in a child process with a tracer that writes to standard error when
 * flushed, so one expected text covers the message, the flush and their order.
 */
#include <unistd.h>

#include <string>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_application.h"

namespace {

TEST(QxApplication, TheBasePointerFollowsTheApplicationObject)
{
    EXPECT_EQ(qx::baseApplication(), nullptr);
    {
        qxTest::TestApplication application;
        EXPECT_EQ(qx::baseApplication(), &application);
    }
    EXPECT_EQ(qx::baseApplication(), nullptr);
}

// A tracer that says on standard error that it was flushed.
class SayingTracer : public qx::ILogTracer {
public:
    // Joins the tracer list by itself, so declaring one is enough to have it flushed.
    SayingTracer() { qx::logTracers().add(this); }
    void trace(const qx::LogRecord&) override {}
    void traceNested(const qx::LogRecord&) override {}
    void flush() override
    {
        // A raw write has no buffer, so the word gets out even though the process is about to end.
        if (::write(STDERR_FILENO, "flushed\n", 8) < 0)
            ADD_FAILURE();
    }
};

TEST(QxApplicationDeathTest, AFatalErrorShowsTheMessageFlushesTheLogsAndEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // "flushed" stands last in the pattern: the logs are flushed after the message is shown and
    // before the exit.
    EXPECT_EXIT(
        {
            qx::VideoModuleApp application;
            SayingTracer tracer;
            application.fatalError("Assert manager requests termination");
        },
        ::testing::ExitedWithCode(255), "Error\nAssert manager requests termination\nCheck log for details\nflushed");
}

TEST(QxApplication, DebugOutputLinesNameTheirPlace)
{
    qx::VideoModuleApp application;
    ::testing::internal::CaptureStderr();
    application.debugOutput("qx_queue.cpp", 12, "qx::Queue::push", "Wrong arguments");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "qx_queue.cpp(12): qx::Queue::push: Wrong arguments\n");
}

} // namespace
