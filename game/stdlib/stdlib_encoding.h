#pragma once
// Text in code pages and wide text. Code pages are the Windows numbers:
// CP_THREAD_ACP (3) and CP_ACP (0) are the ANSI code page, Windows-1252;
// 1251 and 1252 have tables of their own (platform/code_page.h); 65001 is
// UTF-8. Any other page converts nothing.
//
//     StrUtils::WideString wide = StrUtils::ANSIToWide(name, StdLib::Encoding::CP_THREAD_ACP);
//     string back = StrUtils::WideToANSI(wide, 1251);
//
// One rule for what does not convert: invalid UTF-8 becomes U+FFFD (one for
// each maximal invalid sequence), and a character the page lacks becomes
// '?' (U+FFFD in UTF-8 for what is no character).
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StdLib::Encoding {

enum eCodePage : uint32_t {
    CP_ACP = 0,
    CP_THREAD_ACP = 3,
    CP_1251 = 1251,
    CP_1252 = 1252,
    CP_UTF8 = 65001,
};

} // namespace StdLib::Encoding

namespace StrUtils {

// The wide text of the text up to its first zero byte.
GAME_API WideString ANSIToWide(const string& text, uint32_t codePage);
// The code-page text of the wide text up to its first zero character.
GAME_API string WideToANSI(const WideString& text, uint32_t codePage);

} // namespace StrUtils
