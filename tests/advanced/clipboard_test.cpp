// Text through the clipboard, and a clipboard that cannot be opened.
#include <gtest/gtest.h>

#include "advanced/clipboard.h"
#include "platform/clipboard.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

// Every test starts with an empty clipboard that opens.
class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { Empty(); }
    // Opening is allowed again first, since Empty asserts that the clipboard opens.
    void TearDown() override
    {
        xPlatform::FailClipboardOpen(false);
        Empty();
    }
    static void Empty()
    {
        ASSERT_TRUE(xPlatform::OpenClipboard());
        xPlatform::EmptyClipboard();
        xPlatform::CloseClipboard();
    }
};

TEST_F(ClipboardTest, CopiedTextIsPastedBack)
{
    // The empty string matters here: it counts as text being there, so ClipboardGet gives true and
    // overwrites "old".
    for (const char* text : {"plain", "", "[RIXV]->item\r\n{\"a\" 1}\r\n", "\xe9t\xe9"}) {
        ClipboardCopy(text);
        EXPECT_EQ(ClipboardPaste(), text);
        string out = "old";
        EXPECT_TRUE(ClipboardGet(&out));
        EXPECT_EQ(out, text);
    }
}

TEST_F(ClipboardTest, TextStopsAtItsTerminatingZero)
{
    // The length is given so that the string really holds the zero and the two letters after it.
    ClipboardCopy(string("ab\0cd", 5));
    EXPECT_EQ(ClipboardPaste(), "ab");
}

TEST_F(ClipboardTest, WithoutTextNothingIsThere)
{
    string out = "old";
    // A failed get must leave the caller's string as it was.
    EXPECT_FALSE(ClipboardGet(&out));
    EXPECT_EQ(out, "old");
    EXPECT_FALSE(ClipboardGet(nullptr));
    EXPECT_EQ(ClipboardPaste(), "");
}

TEST_F(ClipboardTest, ANullOutOnlyTestsForText)
{
    ClipboardCopy("x");
    // The test for text has to work without opening the clipboard, while fetching the text cannot.
    xPlatform::FailClipboardOpen(true);
    EXPECT_TRUE(ClipboardGet(nullptr));
    string out = "old";
    EXPECT_FALSE(ClipboardGet(&out));
    EXPECT_EQ(out, "old");
}

TEST_F(ClipboardTest, CopyToAClipboardThatDoesNotOpenWarnsAndKeepsTheText)
{
    ClipboardCopy("kept");
    xPlatform::FailClipboardOpen(true);
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    ClipboardCopy("lost");
    EXPECT_EQ(capture.Text(), "Can't copy to clipboard (clipboard, 31)\n");
    // The paste fails as well while opening is refused, so the kept text shows only after the next
    // line.
    EXPECT_EQ(ClipboardPaste(), "");
    xPlatform::FailClipboardOpen(false);
    EXPECT_EQ(ClipboardPaste(), "kept");
}

TEST_F(ClipboardTest, AnOpenClipboardCannotBeOpenedAgain)
{
    // The second attempt fails even though the same program holds the clipboard.
    ASSERT_TRUE(xPlatform::OpenClipboard());
    EXPECT_FALSE(xPlatform::OpenClipboard());
    xPlatform::CloseClipboard();
    // Closed, it changes nothing.
    xPlatform::SetClipboardText("ignored");
    // SetUp emptied the clipboard, so text found here could only come from the ignored call.
    EXPECT_FALSE(xPlatform::ClipboardHasText());
}

}  // namespace
