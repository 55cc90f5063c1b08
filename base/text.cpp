// The text toolkit: classification, case, escapes, wildcard match, split
// and the conversion through the ANSI code page.
#include "base/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/code_page.h"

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
    if (!text || !*text)
        return false;
    for (; *text; ++text)
        if (!test(*text))
            return false;
    return true;
}

struct eEscape {
    char escaped;    // the character after the backslash
    char character;  // the character it stands for
};

// Tried in this order at each position.
constexpr eEscape Escapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
};

}  // namespace


bool IsIdent(const char* text)
{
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
    if (name[0] == ' ' || name[length - 1] == ' ' || std::strcmp(name, ".") == 0)
        return false;
    for (const char* p = name; *p; ++p)
        if (!IsValidForFileName(*p))
            return false;
    return true;
}

void AsciiLower(string* text)
{
    for (char& c : *text)
        c = AsciiLower(c);
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

namespace {

template <typename T>
T Load(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The last count (1 to 7) bytes of the text as the low bytes of a word, the
// rest zero. Fixed-size loads only, overlapping where the text is short: a
// copy of variable length would be a library call for every look-up.
uint64_t Tail(const char* text, size_t size, size_t count)
{
    const char* at = text + size - count;
    if (size >= 8)
        return Load<uint64_t>(text + size - 8) >> (8 * (8 - count));
    if (count >= 4)
        return Load<uint32_t>(at) | uint64_t(Load<uint32_t>(at + count - 4)) << (8 * (count - 4));
    if (count >= 2)
        return Load<uint16_t>(at) | uint64_t(Load<uint16_t>(at + count - 2)) << (8 * (count - 2));
    return uint8_t(at[0]);
}

}  // namespace

uint64_t HashNoCase(std::string_view text)
{
    constexpr uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = text.size() * multiplier;
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        hash = (hash ^ AsciiLowerWord(Load<uint64_t>(text.data() + at))) * multiplier;
        hash ^= hash >> 29;
    }
    if (at < text.size()) {
        hash = (hash ^ AsciiLowerWord(Tail(text.data(), text.size(), text.size() - at))) * multiplier;
        hash ^= hash >> 29;
    }
    return hash;
}

void ConvertEscSequence(string* text, bool toEscapes)
{
    if (!text)
        return;
    string& s = *text;
    for (size_t i = 0; i < s.size(); ++i) {
        for (const eEscape& e : Escapes) {
            if (toEscapes && s[i] == e.character) {
                const char escape[] = {'\\', e.escaped};
                s.replace(i, 1, escape, 2);
                ++i;  // continue after the inserted pair
                break;
            }
            if (!toEscapes && s[i] == '\\' && i + 1 < s.size() && s[i + 1] == e.escaped) {
                s.replace(i, 2, 1, e.character);
                break;
            }
        }
    }
}

bool MatchName(const string& name, const string& pattern)
{
    size_t n = 0;
    size_t p = 0;
    while (p < pattern.size()) {
        if (pattern[p] != '*') {
            if (n == name.size() || pattern[p] != name[n])
                return false;
            ++n;
            ++p;
            continue;
        }
        while (p < pattern.size() && pattern[p] == '*')
            ++p;
        if (p == pattern.size())
            return true;
        const size_t next = pattern.find('*', p);
        if (next == string::npos) {
            // The last segment must end the name, after what was matched.
            const size_t length = pattern.size() - p;
            return name.size() >= n + length &&
                   name.compare(name.size() - length, length, pattern, p, length) == 0;
        }
        // A segment between two stars: its first occurrence is taken.
        const size_t at = name.find(pattern.data() + p, n, next - p);
        if (at == string::npos)
            return false;
        n = at + (next - p);
        p = next;
    }
    return n == name.size();
}

bool SplitBy(const string& text, string& left, string& right, char separator)
{
    const size_t at = text.find(separator);
    if (at == string::npos) {
        left = text;
        return false;
    }
    // Both parts first: left or right may be the same object as text.
    string before = text.substr(0, at);
    string after = text.substr(at + 1);
    left = std::move(before);
    right = std::move(after);
    return true;
}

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
