#pragma once
// Internal to the io library: the tokenizer's run over the plain text of a
// double-quoted string, sixteen characters at a time.
//
// The run may look at up to sixteen characters from where it starts, so the
// text must be followed by that much readable room (the parser keeps it,
// zero-filled). A zero ends the run, as it ends the text.
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xIo::xSdl::xScan {

// Room the run reads beyond the text's terminating zero.
constexpr size_t padding = 16;

// The first character of a double-quoted string that is not plain text: its
// closing quote, a backslash, a line end or a zero.
inline const unsigned char* PlainStringEnd(const unsigned char* p)
{
#if defined(__SSE2__)
    const auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_or_si128(is(v, '"'), is(v, '\\')),
                                                        _mm_or_si128(is(v, '\n'), is(v, '\r'))),
                                           is(v, 0));
        if (const int mask = _mm_movemask_epi8(stops))
            return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#else
    while (*p && *p != '"' && *p != '\\' && *p != '\n' && *p != '\r')
        ++p;
    return p;
#endif
}

}  // namespace xIo::xSdl::xScan
