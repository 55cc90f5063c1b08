/*
 * The text predicates refuse null before reading it, then apply a character test along the text
 * and stop at the first failure.
 */
#include <cstring>

#include "base/text.h"

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A non-empty text whose every character passes the test.
template <class Test>
bool AllOf(const char* text, Test test)
{
    // Without the empty check an empty text would pass, as the loop would find nothing to refuse.
    if (!text || !*text)
        return false;
    for (; *text; ++text)
        if (!test(*text))
            return false;
    return true;
}

} // namespace

bool IsIdent(const char* text)
{
    // The first character is tested apart because the test below also accepts digits: "_1" passes,
    // "1_" does not.
    if (!text || !(IsLetter(*text) || *text == '_'))
        return false;
    return AllOf(text, [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; });
}

bool IsNumber(const char* text)
{
    return AllOf(text, [](char c) { return IsDigit(c) || c == '.'; });
}

bool IsInteger(const char* text)
{
    return AllOf(text, IsDigit);
}

bool IsValidForFileName(char c)
{
    return IsLetter(c) || IsDigit(c) || (c && std::strchr("[](){}@$%^-+._ !", c));
}

bool IsValidForFileName(const char* name)
{
    if (!name)
        return false;
    if (!*name)
        return true;
    const size_t length = std::strlen(name);
    // The name has at least one character here, so length - 1 is in range.
    if (name[0] == ' ' || name[length - 1] == ' ' || std::strcmp(name, ".") == 0)
        return false;
    for (const char* p = name; *p; ++p)
        if (!IsValidForFileName(*p))
            return false;
    return true;
}
