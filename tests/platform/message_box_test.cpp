/*
 * Checks which answer a message box gives when nobody is there to click, and what it prints. The
 * answer can come from two sources, SetMessageBoxAnswer and an environment variable; a test sets
 * one or both, and Show then opens a box of the wanted style and returns the result. Both sources
 * outlast a single call, so the fixture clears them around the tests.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using xPlatform::eMessageBoxAnswer;
using xPlatform::eMessageBoxParams;

class MessageBox : public ::testing::Test {
protected:
    // A value inherited from the shell running the tests would otherwise decide the answers.
    void SetUp() override { unsetenv("VARN_MSGBOX_ANSWER"); }
    void TearDown() override
    {
        // None withdraws the choice, so the next test does not inherit it.
        xPlatform::SetMessageBoxAnswer(eMessageBoxAnswer::None);
        unsetenv("VARN_MSGBOX_ANSWER");
    }

    // Captures standard error to keep the box's text out of the test log. Captures cannot nest,
    // which is why the test that checks the text calls ShowMessageBox itself.
    static eMessageBoxAnswer Show(uint32_t style)
    {
        eMessageBoxParams params;
        params.style = style | xPlatform::MsgBox_IconError;
        params.caption = "Caption";
        params.text = "Text";
        ::testing::internal::CaptureStderr();
        eMessageBoxAnswer answer = xPlatform::ShowMessageBox(params);
        ::testing::internal::GetCapturedStderr();
        return answer;
    }
};

// The chosen answer when the box offers it, otherwise the one that cancels.
TEST_F(MessageBox, AnswersWithTheChosenButtonOrTheOneThatCancels)
{
    using A = eMessageBoxAnswer;
    struct {
        uint32_t style;
        A chosen;
        A expected;
    } const cases[] = {
        {xPlatform::MsgBox_Ok, A::None, A::Ok},
        {xPlatform::MsgBox_Ok, A::Retry, A::Ok},
        {xPlatform::MsgBox_OkCancel, A::None, A::Cancel},
        {xPlatform::MsgBox_OkCancel, A::Ok, A::Ok},
        {xPlatform::MsgBox_RetryCancel, A::None, A::Cancel},
        {xPlatform::MsgBox_RetryCancel, A::Retry, A::Retry},
        {xPlatform::MsgBox_RetryCancel, A::Yes, A::Cancel},
        {xPlatform::MsgBox_YesNo, A::None, A::No},
        {xPlatform::MsgBox_YesNo, A::Yes, A::Yes},
        {xPlatform::MsgBox_YesNoCancel, A::No, A::No},
        {xPlatform::MsgBox_YesNoCancel, A::None, A::Cancel},
        {xPlatform::MsgBox_AbortRetryIgnore, A::None, A::Abort},
        {xPlatform::MsgBox_AbortRetryIgnore, A::Ignore, A::Ignore},
    };
    for (const auto& c : cases) {
        xPlatform::SetMessageBoxAnswer(c.chosen);
        EXPECT_EQ(Show(c.style), c.expected) << "style " << c.style << ", chosen " << int(c.chosen);
    }
}

TEST_F(MessageBox, TheEnvironmentChoosesUnlessATestDid)
{
    setenv("VARN_MSGBOX_ANSWER", "retry", 1);
    EXPECT_EQ(Show(xPlatform::MsgBox_RetryCancel), eMessageBoxAnswer::Retry);
    // The variable still says retry here, so Cancel shows that the call outranks it.
    xPlatform::SetMessageBoxAnswer(eMessageBoxAnswer::Cancel);
    EXPECT_EQ(Show(xPlatform::MsgBox_RetryCancel), eMessageBoxAnswer::Cancel);
    xPlatform::SetMessageBoxAnswer(eMessageBoxAnswer::None);
    setenv("VARN_MSGBOX_ANSWER", "whatever", 1);
    // An unknown word counts as no choice and the box falls back to Cancel.
    EXPECT_EQ(Show(xPlatform::MsgBox_RetryCancel), eMessageBoxAnswer::Cancel);
}

TEST_F(MessageBox, WritesCaptionAndTextToStandardError)
{
    eMessageBoxParams params;
    params.caption = "Exception";
    params.text = "boom (set, 105)\n";
    ::testing::internal::CaptureStderr();
    xPlatform::ShowMessageBox(params);
    // The text already ends in a line feed, so no second one is added.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Exception\nboom (set, 105)\n");

    params.caption = nullptr;
    params.text = "no line feed";
    ::testing::internal::CaptureStderr();
    xPlatform::ShowMessageBox(params);
    // A null caption still yields its own empty line.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nno line feed\n");
}

} // namespace
