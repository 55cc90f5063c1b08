#include "base/text.h"

#include "platform/code_page.h"

void StringToWideChar(const string& text, wchar_t* buffer, int length)
{
    if (!buffer || length <= 0)
        return;
    // Up to the first zero character, cut to leave room for the terminator.
    const size_t room = static_cast<size_t>(length) - 1;
    size_t i = 0;
    for (const char* p = text.c_str(); *p && i < room; ++p, ++i)
        buffer[i] = xPlatform::AnsiToWide(*p);
    buffer[i] = 0;
}

void WideCharToString(const wchar_t* text, string& result)
{
    result.clear();
    if (!text)
        return;
    for (const wchar_t* p = text; *p; ++p) {
        char c = '?';
        xPlatform::WideToAnsi(*p, &c);
        result += c;
    }
}
