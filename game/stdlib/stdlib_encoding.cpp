/*
 * Cuts the text at its first zero and passes the rest to the shared code-page converters, one
 * function for each direction.
 */
#include "game/stdlib/stdlib_encoding.h"

#include <cstring>
#include <cwchar>

#include "game/stdlib/internal/code_pages.h"

namespace StrUtils {

WideString ANSIToWide(const string& text, uint32_t codePage)
{
    WideString wide;
    if (text.empty())
        return wide;
    // The search is bounded by the size, so a text without a zero inside is converted whole.
    const size_t length = strnlen(text.data(), text.size());
    StdLib::Internal::DecodeToWide(text.data(), length, codePage, wide);
    return wide;
}

string WideToANSI(const WideString& text, uint32_t codePage)
{
    std::string ansi;
    if (text.empty())
        return string();
    const size_t length = wcsnlen(text.data(), text.size());
    StdLib::Internal::EncodeFromWide(text.data(), length, codePage, ansi);
    return string(std::move(ansi));
}

} // namespace StrUtils
