#pragma once
// Message boxes. This build has no display: a box writes its caption and
// text to the standard error stream and answers at once, with the answer
// chosen for the process (by SetMessageBoxAnswer, or else by the environment
// variable VARN_MSGBOX_ANSWER: ok, cancel, abort, retry, ignore, yes or no).
// Without a choice, or when the box does not offer the chosen button, the box
// gives the answer that cancels it. Standard input is never read.
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// Style bits: one button set in the low four bits, then flags.
enum eMessageBoxStyle : uint32_t {
    MsgBox_Ok = 0x0,
    MsgBox_OkCancel = 0x1,
    MsgBox_AbortRetryIgnore = 0x2,
    MsgBox_YesNoCancel = 0x3,
    MsgBox_YesNo = 0x4,
    MsgBox_RetryCancel = 0x5,
    MsgBox_ButtonsMask = 0xF,
    MsgBox_IconError = 0x10,
    MsgBox_TopMost = 0x40000,
};

// The button that closed a box; None only as "no choice made".
enum class eMessageBoxAnswer : int32_t {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

// What a box shows. The texts are borrowed for the time of the call; a null
// caption or text shows as empty.
struct eMessageBoxParams {
    uint32_t size = 0;
    uint32_t style = 0;
    const char* caption = nullptr;
    const char* text = nullptr;
};

// Shows the box and returns the button chosen.
PLATFORM_API eMessageBoxAnswer ShowMessageBox(const eMessageBoxParams& params);

// Chooses the answer of every following box; None goes back to the
// environment variable.
PLATFORM_API void SetMessageBoxAnswer(eMessageBoxAnswer answer);

} // namespace xPlatform
