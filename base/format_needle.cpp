#include "base/internal/format_needle.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>

namespace {

// Whether the needle stands at text; its first character is known to match.
bool NeedleAt(const char* text, const char* needle, size_t needleLength)
{
    size_t i = 1;
    while (i < needleLength && text[i] == needle[i])
        ++i;
    return i == needleLength;
}

} // namespace

// Sixteen characters are tested for '%' at once: a library search would cost
// a call for each '%' of the template, and a message is mostly placeholders.
size_t FindNeedle(const string& text, size_t from, const char* needle, size_t needleLength)
{
    const char* data = text.data();
    const size_t size = text.size();
    if (size < needleLength || from > size - needleLength)
        return string::npos;
    const size_t last = size - needleLength;  // the last place a needle may start
    if (size < 16) {
        for (size_t at = from; at <= last; ++at)
            if (data[at] == '%' && NeedleAt(data + at, needle, needleLength))
                return at;
        return string::npos;
    }
    const __m128i percent = _mm_set1_epi8('%');
    for (size_t at = from; at <= last; at += 16) {
        // The last chunk ends where the text ends, so that no read passes
        // it; the places it shares with the chunk before, and those past the
        // last start, are masked.
        const size_t base = std::min(at, size - 16);
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + base));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, percent)));
        mask &= ~0u << (at - base);
        if (last - base < 15)
            mask &= (2u << (last - base)) - 1;
        for (; mask; mask &= mask - 1) {
            const size_t hit = base + static_cast<size_t>(std::countr_zero(mask));
            if (NeedleAt(data + hit, needle, needleLength))
                return hit;
        }
    }
    return string::npos;
}
