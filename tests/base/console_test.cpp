/*
 * Checks that console writers gather pieces of text into lines, using a capture object to see what
 * comes out. A writer without endl delivers its text when it is destroyed, so the scopes in these
 * tests decide when and in which order lines appear.
 */
#include "base/console.h"

#include <gtest/gtest.h>

#include "base/color.h"
#include "tests/support/console_capture.h"

namespace {

class eRecordingOutput : public xConsole::eOutput {
public:
    void Write(const string& text) override { written += text; }
    string written;
};

TEST(Console, WritersAssembleLinesAndFeedNoOutput)
{
    EXPECT_EQ(xConsole::GetDisplay(), nullptr);
    EXPECT_EQ(xConsole::GetLog(), nullptr);
    eRecordingOutput display, log;
    xConsole::SetOutput(&display, &log);
    EXPECT_EQ(xConsole::GetDisplay(), &display);
    EXPECT_EQ(xConsole::GetLog(), &log);

    xTest::eConsoleCapture capture;
    { xConsole::eWriter silent(0); }
    xConsole::eWriter(1) << "Cannot load " << string("a.set") << ": " << 3 << " of " << 7u << ", "
                         << int64_t(-5) << " " << uint64_t(1) << 0.5f << " " << 2.25 << xConsole::endl;
    // The registered outputs are local objects, so the pointers must be cleared before the test
    // ends; the null checks at its start rely on this too.
    xConsole::SetOutput(nullptr, nullptr);

    // No separator is added between pieces: 1 followed by 0.5 reads as 10.5.
    EXPECT_EQ(capture.Lines(), strings{"Cannot load a.set: 3 of 7, -5 10.5 2.25\n"});
    EXPECT_EQ(display.written, "");
    EXPECT_EQ(log.written, "");
}

TEST(Console, ACopiedWriterCarriesTheTextSoFar)
{
    xTest::eConsoleCapture capture;
    {
        xConsole::eWriter first(0);
        first << "shared ";
        xConsole::eWriter second(first);
        second << "and more";
        first << static_cast<const char*>(nullptr) << "alone";
    }
    // The second writer is destroyed first, so its line comes first. The extra parentheses keep
    // the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(capture.Lines(), (strings{"shared and more", "shared alone"}));
}

TEST(Console, ColoursAreAcceptedAndLeaveNoTrace)
{
    xTest::eConsoleCapture capture;
    xConsole::eWriter(0) << xColors::DRED << "plain" << xConsole::endl;
    EXPECT_EQ(capture.Lines(), strings{"plain\n"});
}

TEST(Console, AddAppendsTextToTheLine)
{
    xTest::eConsoleCapture capture;
    {
        xConsole::eWriter line(3);
        line.Add("entity ");
        line.Add(string("/units/archer"));
        // A null pointer adds nothing, and the text gathered so far stays.
        line.Add(static_cast<const char*>(nullptr));
        line << ": no prototype" << xConsole::endl;
    }
    EXPECT_EQ(capture.Lines(), strings{"entity /units/archer: no prototype\n"});
}

} // namespace
