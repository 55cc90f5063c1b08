#pragma once
// The program's toolbox for text: number and boolean texts both ways,
// search and comparison, trimming, quoting, case, wildcard masks, a fast
// hash and printf-style formatting into a string. Numbers are written and
// read in the C locale.
//
//     int value;
//     if (StrUtils::StrToInt(text.c_str(), -1, value)) ...
//     string line = StrUtils::Format("%s: %d", name.c_str(), count);
//     if (StrUtils::MatchMask(file.c_str(), "*.xml")) ...
#include <cstdarg>
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"

namespace StrUtils {

// Wide text: the platform's wide characters.
using WideString = std::wstring;

// Number and boolean texts. The unsigned form prints the value as signed.
GAME_API string ToString(int value);
GAME_API string ToString(unsigned int value);
GAME_API string ToString(int64_t value);
GAME_API string ToString(float value);            // "%.8f"
GAME_API string ToString(float value, int digits); // "%.*f"
GAME_API string BoolToString(bool value);         // "true" or "false"
GAME_API WideString BoolToWString(bool value);
GAME_API WideString ToWString(int value);
GAME_API WideString ToWString(int64_t value);
GAME_API WideString ToWString(float value);

// "true", "yes" or "1", ignoring case; a negative length takes the whole
// zero-terminated text.
GAME_API bool StrToBool(const char* text, int length);
// Decimal with an optional sign over length characters; on a bad character
// false with out holding the value read so far; when no digit is left
// (also for a length below 1) false with out untouched. Values wrap at 32
// bits.
GAME_API bool StrToInt(const char* text, int length, int& out);
// Digits 0-9, then letters for 10-35; false at a digit of radix or above,
// out holding the value so far without its sign.
GAME_API bool StrToInt(const char* text, int length, int& out, int radix);
// Whether "%f" converts a value from the first length characters.
GAME_API bool StrToFloat(const char* text, int length, float& out);

// The position of the first occurrence; -1 when absent or when either is
// null or empty. The case-sensitive search reads the text to its zero.
GAME_API int Find(const char* text, int length, const char* needle, bool caseSensitive);
GAME_API int Find(const string& text, const char* needle, bool caseSensitive);
GAME_API int Find(const char* text, const char* needle, bool caseSensitive);
// False when either is null or empty or the text is shorter.
GAME_API bool StartsWith(const char* text, int length, const char* prefix, int prefixLength, bool ignoreCase);
GAME_API bool StartsWith(const char* text, const char* prefix, bool ignoreCase);
GAME_API bool StartsWith(const string& text, const string& prefix, bool ignoreCase);
GAME_API bool EndsWith(const char* text, int length, const char* suffix, int suffixLength, bool ignoreCase);
GAME_API bool EndsWith(const char* text, const char* suffix, bool ignoreCase);
GAME_API bool EndsWith(const string& text, const string& suffix, bool ignoreCase);
// '*' matches any run, '?' any one character; case-sensitive. A '?' before
// the first '*' lets the rest slide too: "xab" matches "?b".
GAME_API bool MatchMask(const char* name, const char* mask);
// The table hash of the bytes (0 for null or a length below 1).
GAME_API uint32_t StringHash(const char* data, int length);
GAME_API uint32_t StringHash(const string& text);

// Editing in place. Character sets are zero-terminated; null trims nothing.
GAME_API void ReplaceAll(string& text, const string& what, const string& with);
GAME_API void Trim(string& text, const char* set);
GAME_API void TrimLeft(string& text, const char* set);
GAME_API void TrimRight(string& text, const char* set);
GAME_API void TrimLeft(WideString& text, const wchar_t* set);
GAME_API void TrimRight(WideString& text, const wchar_t* set);
// An all-set text becomes null with length 0.
GAME_API void TrimRef(StdLib::RefString& text, const char* set);
// The text between two '"'; null is taken as empty.
GAME_API string Quote(const string& text);
GAME_API string Quote(const char* text);
GAME_API WideString Quote(const WideString& text);
GAME_API WideString Quote(const wchar_t* text);
// ASCII letters only; other characters stay.
GAME_API void ToUpper(WideString& text);
GAME_API void ToLower(WideString& text);
// The one shared empty string.
GAME_API const string& EmptyString();

// Formatting under one process-wide lock, so that threads may format at
// once. FormatV keeps the text up to its first zero character.
GAME_API string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
GAME_API string FormatV(const char* format, va_list args);
GAME_API string FormatV(const string& format, va_list args);
// The wide form, for the main thread only.
GAME_API WideString Format(const wchar_t* format, ...);

// The format given as a string.
template <class Text, class... Args>
    requires std::is_same_v<Text, string>
string Format(const Text& format, Args... args)
{
    return Format(format.c_str(), args...);
}

} // namespace StrUtils
