/*
 * Moves plain text between the platform clipboard and strings; every successful open is paired
 * with a close before the function returns.
 */
#include "advanced/clipboard.h"

#include <string>

#include "base/debug.h"
#include "platform/clipboard.h"

namespace {

// The location the clipboard reports from.
constexpr const char* reportSource = "clipboard";
constexpr int copyFailedLine = 31;

}  // namespace

bool ClipboardGet(string* out)
{
    if (!xPlatform::ClipboardHasText())
        return false;
    // A null out makes this a pure query, answered without opening the clipboard.
    if (!out)
        return true;
    if (!xPlatform::OpenClipboard())
        return false;
    std::string text;
    if (xPlatform::GetClipboardText(&text))
        *out = text;
    xPlatform::CloseClipboard();
    return true;
}

void ClipboardCopy(const string& text)
{
    if (!xPlatform::OpenClipboard()) {
        xDebug::Warning(0, reportSource, copyFailedLine, "Can't copy to clipboard");
        return;
    }
    xPlatform::EmptyClipboard();
    xPlatform::SetClipboardText(text.c_str());
    xPlatform::CloseClipboard();
}

string ClipboardPaste()
{
    string text;
    // The result can be ignored: text starts empty and stays so when nothing could be fetched.
    ClipboardGet(&text);
    return text;
}
