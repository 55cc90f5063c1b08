#pragma once
// The clipboard: one process-wide slot of plain 8-bit text. A user opens it,
// works on it and closes it; while it is open nobody else can open it.
//
//     if (xPlatform::OpenClipboard()) {
//         xPlatform::EmptyClipboard();
//         xPlatform::SetClipboardText("copied");
//         xPlatform::CloseClipboard();
//     }
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

// Whether the slot holds text; works without opening.
PLATFORM_API bool ClipboardHasText();

// False when the clipboard is open already, or when opening is made to fail.
PLATFORM_API bool OpenClipboard();
PLATFORM_API void CloseClipboard();

// The operations below act only while the clipboard is open: otherwise they
// change nothing, and GetClipboardText answers false.
PLATFORM_API void EmptyClipboard();
// Puts a copy of the text, up to its terminating zero, in the slot.
PLATFORM_API void SetClipboardText(const char* text);
// Copies the slot's text into out; false when it holds none.
PLATFORM_API bool GetClipboardText(std::string* out);

// Test seam: while set, OpenClipboard fails.
PLATFORM_API void FailClipboardOpen(bool fail);

}  // namespace xPlatform
