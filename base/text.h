#pragma once
// Text predicates and transformations. Letters and digits are classified by
// ASCII: bytes above 127 are neither.
#include <cstdint>
#include <string_view>

#include "base/base_api.h"
#include "base/string.h"

// The ASCII letter lower-cased, whatever the locale; any other byte as it is.
constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
// Eight bytes with their ASCII capitals lower-cased at once, as AsciiLower
// does to each byte: a byte below 0x80 whose low seven bits lie in 'A'..'Z'
// gets 0x20 added. Bytes above 127 stay as they are.
constexpr uint64_t AsciiLowerWord(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const uint64_t low7 = word & ~highs;
    const uint64_t fromA = low7 + ones * (0x80 - 'A');
    const uint64_t pastZ = low7 + ones * (0x80 - 'Z' - 1);
    const uint64_t capitals = fromA & ~pastZ & ~word & highs;
    return word | (capitals >> 2);
}
// Every ASCII letter of the text lower-cased.
BASE_API void AsciiLower(string* text);
// Equal when ASCII letters are compared without regard to case.
BASE_API bool EqualNoCase(std::string_view a, std::string_view b);
// A hash of the text that ignores ASCII case, eight bytes at a time: texts
// that EqualNoCase calls equal hash alike. Mixed enough for a table to take
// its slot from the high bits.
BASE_API uint64_t HashNoCase(std::string_view text);

// The value of a hexadecimal digit (0-9, a-f, A-F); -1 for any other byte.
constexpr int HexDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// A letter or '_' followed by letters, digits and '_'. Null or empty: false.
BASE_API bool IsIdent(const char* text);
// A non-empty text of digits and '.' only (no sign).
BASE_API bool IsNumber(const char* text);
// A non-empty text of digits only (no sign).
BASE_API bool IsInteger(const char* text);

// A letter, a digit or one of "[](){}@$%^-+._ !".
BASE_API bool IsValidForFileName(char c);
// Every character valid, no blank at either end and not ".". The empty text
// is valid, null is not.
BASE_API bool IsValidForFileName(const char* name);

// Wildcard match: '*' matches any run of characters, every other pattern
// character matches itself (case-sensitive).
BASE_API bool MatchName(const string& name, const string& pattern);

// At the first separator: left := the text before it, right := the text
// after it, true. Without one: left := the whole text, right untouched,
// false.
BASE_API bool SplitBy(const string& text, string& left, string& right, char separator);

// Replaces the escapes \\ \" \n \r \t by their characters, or with
// toEscapes set the characters by their escapes.
BASE_API void ConvertEscSequence(string* text, bool toEscapes);

// Converts through the ANSI code page into a buffer of length wide
// characters, terminator included; a longer text is cut.
BASE_API void StringToWideChar(const string& text, wchar_t* buffer, int length);
// Converts through the ANSI code page; characters it lacks become '?'.
BASE_API void WideCharToString(const wchar_t* text, string& result);
