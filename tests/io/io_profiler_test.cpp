// The io library's log lines: to the installed logger, or else to the
// debugger output with a line feed; cut at the longest line.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "io/io_profiler.h"

using namespace xIo::xIoProfiler;

namespace {

class RecordingLogger : public Logger {
public:
    void WriteLine(const char* line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

}  // namespace

// One test, because the logger once installed stays for the process.
TEST(IoProfiler, LogLines)
{
    testing::internal::CaptureStderr();
    Log("cache: %d files, %s", 3, "ready");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cache: 3 files, ready\n");

    std::string longText(5000, 'x');
    testing::internal::CaptureStderr();
    Log("%s", longText.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(4093, 'x') + "\n");

    static RecordingLogger logger;  // stays installed
    Init(logger);
    Log("%s", longText.c_str());
    Log("loaded %s", "/set/file_cache.set");
    ASSERT_EQ(logger.lines.size(), 2u);
    EXPECT_EQ(logger.lines[0], std::string(4093, 'x'));
    EXPECT_EQ(logger.lines[1], "loaded /set/file_cache.set");

    // Lines from several threads arrive whole.
    logger.lines.clear();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                Log("thread %d line %d", t, i);
        });
    for (auto& thread : threads)
        thread.join();
    ASSERT_EQ(logger.lines.size(), 400u);
    for (const std::string& line : logger.lines)
        EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
}
