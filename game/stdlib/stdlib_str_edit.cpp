/*
 * Edits strings in place: replacing, trimming, quoting and changing case, for narrow and wide
 * text. The trims share the InSet test, and the one-sided trims and the quoting are templates
 * behind thin overloads. Trimming a reference string moves its bounds and leaves the characters
 * alone.
 */
#include <cstring>
#include <cwchar>

#include "game/stdlib/stdlib_str_utils.h"

namespace StrUtils {
namespace {

bool InSet(char c, const char* set)
{
    // strchr also finds the set's own terminator, so without the zero test a zero character would
    // count as a member. A null set has no members, and trimming with it removes nothing.
    return set && c != 0 && std::strchr(set, c) != nullptr;
}

bool InSet(wchar_t c, const wchar_t* set)
{
    return set && c != 0 && std::wcschr(set, c) != nullptr;
}

template <class Text, class Char>
void TrimLeftOf(Text& text, const Char* set)
{
    size_t first = 0;
    while (first < text.size() && InSet(text[first], set))
        ++first;
    text.erase(0, first);
}

template <class Text, class Char>
void TrimRightOf(Text& text, const Char* set)
{
    size_t end = text.size();
    while (end > 0 && InSet(text[end - 1], set))
        --end;
    text.erase(end);
}

template <class Text>
Text Quoted(const Text& text)
{
    Text result;
    result.reserve(text.size() + 2);
    // The narrow quote converts to wchar_t when the text is wide. Quotes already inside the text
    // are not escaped.
    result += '"';
    result += text;
    result += '"';
    return result;
}

} // namespace

void ReplaceAll(string& text, const string& what, const string& with)
{
    // An empty search text is found at every position, so the loop below would never end.
    if (text.empty() || what.empty())
        return;
    // The search goes on after the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" to "aa" turns "aa" into "aaaa".
    for (size_t at = text.find(what); at != string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void Trim(string& text, const char* set)
{
    if (text.empty())
        return;
    size_t first = 0;
    while (first < text.size() && InSet(text[first], set))
        ++first;
    size_t last = text.size() - 1;
    // Stopping at 0 keeps the unsigned index from wrapping. If every character is in the set,
    // first has reached the size while last is 0, and the text is cleared. For " a " both stop at
    // 1, which leaves "a".
    while (last > 0 && InSet(text[last], set))
        --last;
    if (first > last)
        text.clear();
    else
        text = text.substr(first, last - first + 1);
}

void TrimLeft(string& text, const char* set) { TrimLeftOf(text, set); }
void TrimRight(string& text, const char* set) { TrimRightOf(text, set); }
void TrimLeft(WideString& text, const wchar_t* set) { TrimLeftOf(text, set); }
void TrimRight(WideString& text, const wchar_t* set) { TrimRightOf(text, set); }

void TrimRef(StdLib::RefString& text, const char* set)
{
    if (!text.str || text.len <= 0)
        return;
    // With a blank as the set, "  ab " of length 5 becomes the 2 characters from the third on.
    while (text.len > 0 && InSet(text.str[0], set)) {
        ++text.str;
        --text.len;
    }
    while (text.len > 0 && InSet(text.str[text.len - 1], set))
        --text.len;
    // A reference trimmed to nothing loses its pointer, while one that came in empty returned
    // above with its pointer kept.
    if (text.len == 0)
        text.str = nullptr;
}

string Quote(const string& text) { return Quoted(text); }
string Quote(const char* text) { return Quoted(string(text ? text : "")); }
WideString Quote(const WideString& text) { return Quoted(text); }
WideString Quote(const wchar_t* text) { return Quoted(WideString(text ? text : L"")); }

void ToUpper(WideString& text)
{
    // Only the letters a to z change; accented and other letters stay as they are.
    for (wchar_t& c : text)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
}

void ToLower(WideString& text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
}

const string& EmptyString()
{
    // Never destroyed: callers may hold the reference to the very end.
    static const string* empty = new string;
    return *empty;
}

} // namespace StrUtils
