/*
 * Answers a message box without waiting for input. After the texts are written, the wanted answer
 * comes from a process-wide atomic or, while that holds None, from the environment. It is returned
 * only if the button set selected by the style contains it; otherwise the set's first entry is
 * returned, so the order within each set matters.
 */
#include "platform/message_box.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace xPlatform {
namespace {

std::atomic<eMessageBoxAnswer> chosenAnswer{eMessageBoxAnswer::None};

struct eAnswerName {
    const char* name;
    eMessageBoxAnswer answer;
};

constexpr eAnswerName answerNames[] = {
    {"ok", eMessageBoxAnswer::Ok},       {"cancel", eMessageBoxAnswer::Cancel},
    {"abort", eMessageBoxAnswer::Abort}, {"retry", eMessageBoxAnswer::Retry},
    {"ignore", eMessageBoxAnswer::Ignore}, {"yes", eMessageBoxAnswer::Yes},
    {"no", eMessageBoxAnswer::No},
};

eMessageBoxAnswer AnswerFromEnvironment()
{
    const char* value = std::getenv("VARN_MSGBOX_ANSWER");
    if (!value)
        return eMessageBoxAnswer::None;
    // The match is exact and case-sensitive: "yes" is accepted, while "Yes" counts as no choice.
    for (const eAnswerName& entry : answerNames)
        if (std::strcmp(entry.name, value) == 0)
            return entry.answer;
    return eMessageBoxAnswer::None;
}

// The buttons of a style, the first one being the answer that cancels.
struct eButtons {
    // Sets with fewer than three buttons leave the remaining slots at None; count keeps the search
    // from matching those slots when nothing was chosen.
    eMessageBoxAnswer answers[3];
    int count;
};

eButtons ButtonsOf(uint32_t style)
{
    using A = eMessageBoxAnswer;
    // The mask drops the flags: MsgBox_YesNo with MsgBox_IconError is 0x14, which masks to 0x4 and
    // gives No, Yes. A wanted Cancel is not in that set, so the box answers No.
    switch (style & MsgBox_ButtonsMask) {
    case MsgBox_OkCancel: return {{A::Cancel, A::Ok}, 2};
    case MsgBox_AbortRetryIgnore: return {{A::Abort, A::Retry, A::Ignore}, 3};
    case MsgBox_YesNoCancel: return {{A::Cancel, A::Yes, A::No}, 3};
    case MsgBox_YesNo: return {{A::No, A::Yes}, 2};
    case MsgBox_RetryCancel: return {{A::Cancel, A::Retry}, 2};
    default: return {{A::Ok}, 1};
    }
}

void WriteAll(const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        // A write may take only part of the text, so the loop goes on from the first unwritten
        // byte. A failed write drops the rest, and the box still gives its answer.
        ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

} // namespace

eMessageBoxAnswer ShowMessageBox(const eMessageBoxParams& params)
{
    const char* caption = params.caption ? params.caption : "";
    const char* text = params.text ? params.text : "";
    WriteAll(caption);
    WriteAll("\n");
    WriteAll(text);
    size_t length = std::strlen(text);
    // The length test comes first because an empty text has no last character to look at.
    if (length == 0 || text[length - 1] != '\n')
        WriteAll("\n");

    eMessageBoxAnswer wanted = chosenAnswer.load();
    if (wanted == eMessageBoxAnswer::None)
        wanted = AnswerFromEnvironment();
    eButtons buttons = ButtonsOf(params.style);
    for (int i = 0; i < buttons.count; ++i)
        if (buttons.answers[i] == wanted)
            return wanted;
    return buttons.answers[0];
}

void SetMessageBoxAnswer(eMessageBoxAnswer answer)
{
    chosenAnswer.store(answer);
}

} // namespace xPlatform
