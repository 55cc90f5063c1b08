// "test_accuratecost": the land walk's load test on the selection.
#include <gtest/gtest.h>

#include "loombase/console_script.h"
#include "pp_support.h"
#include "support/console_capture.h"
#include "support/selection_responder.h"

namespace {

class PatherConsoleTest : public xTest::ePatherWorld {};

TEST_F(PatherConsoleTest, TheLoadTestNeedsOneSelectedEntity)
{
    {
        xTest::eConsoleCapture capture;
        xConsole::ExecString("test_accuratecost 5", nullptr);
        ASSERT_FALSE(capture.Lines().empty());
        EXPECT_EQ(capture.Lines().front(), "Selection must include 1 entity\n");
    }
    const xTest::eSelectionResponder selected({&mover});
    xTest::eConsoleCapture capture;
    const uint32_t before = xRnd::randomizer->count;
    xConsole::ExecString("test_accuratecost 5", nullptr);
    // Four draws a round: two points, an angle and a distance each.
    EXPECT_EQ(xRnd::randomizer->count - before, 40000u);
    const strings lines = capture.Lines();
    ASSERT_GE(lines.size(), 101u);
    int marks = 0;
    for (const string& line : lines)
        marks += line == "*\n";
    EXPECT_EQ(marks, 100);
    EXPECT_EQ(lines[100], "test complete\n");
}

}  // namespace
