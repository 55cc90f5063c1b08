/*
 * Searches, compares, mask-matches and hashes texts byte by byte. The overloads for strings and
 * zero-terminated texts work out lengths and pass on to the forms with explicit lengths, which
 * reject null and too short input. The prefix, suffix and case-blind searches then meet in one
 * comparison helper that relies on those checks. Mask matching and hashing stand apart and keep no
 * state between calls.
 */
#include <cstring>
#include <string_view>

#include "base/text.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StrUtils {
namespace {

// Both pointers must have length readable bytes and length must not be negative, as the cast would
// turn it into a huge size. No terminator is needed.
bool Same(const char* a, const char* b, int length, bool ignoreCase)
{
    const std::string_view left(a, static_cast<size_t>(length));
    const std::string_view right(b, static_cast<size_t>(length));
    return ignoreCase ? EqualNoCase(left, right) : left == right;
}

// The standard table of the reflected CRC-32 polynomial.
struct HashTable {
    uint32_t entries[256];
    constexpr HashTable() : entries()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i;
            // One step for each bit of the index: 0x80 shifts down to 1 in seven steps, and the
            // eighth leaves 0xEDB88320 as its entry.
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
            entries[i] = value;
        }
    }
};
constexpr HashTable hashTable;

} // namespace

int Find(const char* text, int length, const char* needle, bool caseSensitive)
{
    if (!text || !text[0] || !needle || !needle[0])
        return -1;
    if (caseSensitive) {
        const char* found = std::strstr(text, needle);
        return found ? static_cast<int>(found - text) : -1;
    }
    const int needleLength = static_cast<int>(std::strlen(needle));
    // A needle longer than the text makes the bound negative, so the loop never runs. Length 5
    // with a needle of 2 tries positions 0 to 3.
    for (int at = 0; at <= length - needleLength; ++at)
        if (Same(text + at, needle, needleLength, true))
            return at;
    return -1;
}

int Find(const string& text, const char* needle, bool caseSensitive)
{
    return Find(text.c_str(), static_cast<int>(text.size()), needle, caseSensitive);
}

int Find(const char* text, const char* needle, bool caseSensitive)
{
    // strlen must not see a null; the length 0 is only a filler, as the called form rejects the
    // null itself.
    return Find(text, text ? static_cast<int>(std::strlen(text)) : 0, needle, caseSensitive);
}

bool StartsWith(const char* text, int length, const char* prefix, int prefixLength, bool ignoreCase)
{
    if (!text || !prefix || length < 1 || prefixLength < 1 || length < prefixLength)
        return false;
    return Same(text, prefix, prefixLength, ignoreCase);
}

bool StartsWith(const char* text, const char* prefix, bool ignoreCase)
{
    return text && prefix &&
           StartsWith(text, static_cast<int>(std::strlen(text)), prefix, static_cast<int>(std::strlen(prefix)),
                      ignoreCase);
}

bool StartsWith(const string& text, const string& prefix, bool ignoreCase)
{
    return StartsWith(text.c_str(), static_cast<int>(text.size()), prefix.c_str(), static_cast<int>(prefix.size()),
                      ignoreCase);
}

bool EndsWith(const char* text, int length, const char* suffix, int suffixLength, bool ignoreCase)
{
    if (!text || !suffix || length < 1 || suffixLength < 1 || length < suffixLength)
        return false;
    // Length 8 with a suffix of 4 compares from offset 4; the check above keeps this offset from
    // going negative.
    return Same(text + (length - suffixLength), suffix, suffixLength, ignoreCase);
}

bool EndsWith(const char* text, const char* suffix, bool ignoreCase)
{
    return text && suffix &&
           EndsWith(text, static_cast<int>(std::strlen(text)), suffix, static_cast<int>(std::strlen(suffix)),
                    ignoreCase);
}

bool EndsWith(const string& text, const string& suffix, bool ignoreCase)
{
    return EndsWith(text.c_str(), static_cast<int>(text.size()), suffix.c_str(), static_cast<int>(suffix.size()),
                    ignoreCase);
}

bool MatchMask(const char* name, const char* mask)
{
    if (!name)
        name = "";
    if (!mask)
        mask = "";
    while (*name && *mask != '*' && *mask != '?') {
        if (*mask != *name)
            return false;
        ++mask;
        ++name;
    }
    if (*name) {
        // The anchors mark where to retry: the mask just after the last run of stars, and the name
        // position tried for it.
        const char* maskAnchor = mask;
        const char* nameAnchor = name;
        while (*name) {
            if (*mask == '*') {
                while (*mask == '*')
                    ++mask;
                if (!*mask)
                    return true;
                maskAnchor = mask;
                nameAnchor = name;
            } else if (*mask == *name || *mask == '?') {
                ++mask;
                ++name;
            } else {
                // On a mismatch, or when the mask ends before the name, the piece after the star
                // is tried one character further on. For "a.b.xml" and "*.xml" it fails at "a",
                // ".b" and "b", then fits at ".xml".
                mask = maskAnchor;
                name = ++nameAnchor;
            }
        }
    }
    // The name is used up, so only stars, which may match nothing, can remain: "ab" fits "ab*" but
    // not "ab?".
    while (*mask == '*')
        ++mask;
    return !*mask;
}

uint32_t StringHash(const char* data, int length)
{
    if (!data || length < 1)
        return 0;
    uint32_t hash = 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    // The entry is added, not xored, and nothing is inverted before or after, so the results
    // differ from CRC-32 and a stock routine cannot replace this loop. The sum wraps at 32 bits.
    for (int i = 0; i < length; ++i)
        hash = (hash >> 8) + hashTable.entries[(bytes[i] ^ hash) & 0xFF];
    return hash;
}

uint32_t StringHash(const string& text)
{
    return StringHash(text.data(), static_cast<int>(text.size()));
}

} // namespace StrUtils
