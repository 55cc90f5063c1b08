#include "loombase/tag.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "base/text.h"

eTag::eTag(const char* text)
{
    if (text && *text)
        SetKey(text);
    else
        SetEmpty();
}

eTag::eTag(const string& text)
{
    if (text.empty())
        SetEmpty();
    else
        SetKey(text);
}

void eTag::clear()
{
    Release();
    SetEmpty();
}

void eTag::SetEmpty()
{
    entry_ = eTagCache::The().empty_;
    Capture();
}

void eTag::SetTag(const eTag& other)
{
    entry_ = other.entry_;
    Capture();
}

void eTag::SetKey(const string& text)
{
    eTagCache& cache = eTagCache::The();
    cache.CheckThread(text);
    // Short names are lower-cased on the stack: a name met before costs no
    // allocation.
    std::array<char, 128> shortName;
    string longName;
    char* lowered = shortName.data();
    if (text.size() > shortName.size()) {
        longName.resize(text.size());
        lowered = longName.data();
    }
    // Eight bytes at a time, then the rest one by one.
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        word = AsciiLowerWord(word);
        std::memcpy(lowered + i, &word, 8);
    }
    for (; i < text.size(); ++i)
        lowered[i] = AsciiLower(text[i]);
    entry_ = cache.Intern(std::string_view(lowered, text.size()));
    Capture();
}
