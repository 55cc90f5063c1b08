#pragma once
// Internal to the io library: the tokenizer's runs over the text of a
// comment and the plain text of a double-quoted string, sixteen characters
// at a time.
//
// A run may look at up to sixteen characters from where it starts, so the
// text must be followed by that much readable room (the parser keeps it,
// zero-filled). A zero ends every run, as it ends the text.
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xIo::xSdl::xScan {

// Room the runs read beyond the text's terminating zero.
constexpr size_t padding = 16;
// The characters one step of a run looks at.
constexpr unsigned width = 16;

// The characters the runs pass, as plain character tests (what the
// portable build runs, and what the tokenizer's table is checked against).
constexpr bool IsPlainStringChar(unsigned char c) { return c != 0 && c != '"' && c != '\\' && c != '\n' && c != '\r'; }
constexpr bool IsCommentChar(unsigned char c) { return c != 0 && c != '\n' && c != '\r'; }

#if defined(__SSE2__)
namespace xVector {

inline __m128i Load(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Is(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }

// The first character from p on that stops marks (given sixteen characters,
// it marks those that stop the run).
template <class Stops>
inline const unsigned char* FirstStop(const unsigned char* p, Stops stops)
{
    for (;; p += width) {
        if (const int mask = _mm_movemask_epi8(stops(Load(p))))
            return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
}

}  // namespace xVector
#endif

// The first character of a double-quoted string that is not plain text: its
// closing quote, a backslash, a line end or a zero.
inline const unsigned char* PlainStringEnd(const unsigned char* p)
{
#if defined(__SSE2__)
    using namespace xVector;
    return FirstStop(p, [](__m128i v) {
        return _mm_or_si128(_mm_or_si128(_mm_or_si128(Is(v, '"'), Is(v, '\\')), _mm_or_si128(Is(v, '\n'), Is(v, '\r'))),
                            Is(v, 0));
    });
#else
    while (IsPlainStringChar(*p))
        ++p;
    return p;
#endif
}

// The end of a comment's text: the first line end or zero from p on.
inline const unsigned char* CommentEnd(const unsigned char* p)
{
#if defined(__SSE2__)
    using namespace xVector;
    return FirstStop(p, [](__m128i v) { return _mm_or_si128(_mm_or_si128(Is(v, '\n'), Is(v, '\r')), Is(v, 0)); });
#else
    while (IsCommentChar(*p))
        ++p;
    return p;
#endif
}

}  // namespace xIo::xSdl::xScan
