#pragma once
// Text predicates and transformations. Letters and digits are classified by
// ASCII: bytes above 127 are neither.
#include "base/base_api.h"
#include "base/string.h"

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
