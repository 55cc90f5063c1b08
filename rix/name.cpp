/*
 * Turns slash-separated text into path elements and back, and compares paths element by element.
 * Parsing and joining treat the open flag as a trailing slash, while the comparisons ignore it, so
 * "move" and "move/" are equal.
 */
#include "rix/name.h"

#include <cstring>

namespace xRix {

eName::eName(const char* text)
{
    if (!text)
        text = "";
    const size_t length = std::strlen(text);
    for (size_t start = 0; start < length;) {
        const char* slash = std::strchr(text + start, '/');
        const size_t end = slash ? size_t(slash - text) : length;
        // Empty pieces are dropped, so "a//b" gives a and b, and "/" gives no element at all.
        if (end > start)
            Push(string(text + start, end - start));
        start = end + 1;
    }
    // The length test comes first, as empty text has no last character to look at.
    SetOpen(length == 0 || text[length - 1] == '/');
}

string eName::Text() const
{
    string text;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            text += '/';
        text += elements[i].name;
    }
    if (IsOpen() && !elements.empty())
        text += '/';
    return text;
}

int Compare(const eName::eElement& a, const eName::eElement& b)
{
    if (const int order = a.name.compare(b.name); order != 0)
        return order < 0 ? -1 : 1;
    if (a.index >= 0 && b.index >= 0 && a.index != b.index)
        return a.index < b.index ? -1 : 1;
    return 0;
}

bool operator<(const eName& a, const eName& b)
{
    const size_t common = a.Size() < b.Size() ? a.Size() : b.Size();
    for (size_t i = 0; i < common; ++i)
        if (const int order = Compare(a[i], b[i]); order != 0)
            return order < 0;
    return a.Size() < b.Size();
}

bool operator==(const eName& a, const eName& b)
{
    if (a.Size() != b.Size())
        return false;
    for (size_t i = 0; i < a.Size(); ++i)
        if (Compare(a[i], b[i]) != 0)
            return false;
    return true;
}

eName MakeName(const eName& parent, const char* name, bool force)
{
    eName result(parent);
    if (force || (name && *name))
        result.Push(name ? name : "");
    // The copy took over the parent's flags; only the open bit is cleared.
    result.SetOpen(false);
    return result;
}

}  // namespace xRix
