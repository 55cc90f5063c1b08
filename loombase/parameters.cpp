/*
 * Reads and writes a one-line list of named values. The parser takes one entry per pass and uses
 * Find to merge repeated names, so names differing only in case share an entry. ToString writes
 * the entries back in the order in which their names first appeared.
 */
#include "loombase/parameters.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"

namespace {

constexpr const char* kSource = "parameters";
constexpr int kInvalidLine = 46;

// Both texts must end together, so a mere prefix does not match.
bool SameNoCase(const string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return i == a.size() && !b[i];
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

eParameter* eParameters::Find(const char* name)
{
    for (eParameter& entry : entries)
        if (SameNoCase(entry.name, name))
            return &entry;
    return nullptr;
}

// The cast is sound because the other overload changes no entry.
const eParameter* eParameters::Find(const char* name) const { return const_cast<eParameters*>(this)->Find(name); }

string ToString(const eParameters& parameters)
{
    string text;
    for (const eParameter& entry : parameters.entries) {
        if (!text.empty())
            text += "; ";
        text += entry.name;
        if (!entry.value.empty())
            text += "=" + entry.value;
    }
    return text;
}

void _FromString(eParameters* parameters, const char* text)
{
    parameters->entries.clear();
    const string whole = text;
    const char* at = whole.c_str();
    for (;;) {
        while (IsBlank(*at))
            ++at;
        if (!*at)
            return;
        const char* nameEnd = at;
        while (IsNameChar(*nameEnd))
            ++nameEnd;
        // An empty name also fails, so "a;;b" is an error while a closing ';' is not.
        if (nameEnd == at)
            xDebug::Error(kSource, kInvalidLine, format("%1%: Invalid params") % whole);
        const string name(at, nameEnd);
        // For "a=1; A=2" the first spelling stays and the value becomes "2"; a later "a" without
        // '=' leaves it alone.
        eParameter* entry = parameters->Find(name.c_str());
        if (!entry) {
            parameters->entries.push_back({name, string()});
            entry = &parameters->entries.back();
        }
        at = nameEnd;
        while (IsBlank(*at))
            ++at;
        if (*at == '=') {
            ++at;
            while (IsBlank(*at))
                ++at;
            // The value runs to the next ';', so blanks inside and after it are kept; those before
            // it were skipped.
            const char* valueEnd = at;
            while (*valueEnd && *valueEnd != ';')
                ++valueEnd;
            entry->value.assign(at, valueEnd);
            at = valueEnd;
        }
        if (*at == ';')
            ++at;
    }
}
