/*
 * Reads text as pairs of hexadecimal digits, high digit first, into a buffer, stopping at the end
 * of either.
 */
#include "base/internal/hex_bytes.h"

#include "base/text.h"

namespace {

// Any character other than a hexadecimal digit counts 0.
unsigned DigitOrZero(char c)
{
    const int digit = HexDigitValue(c);
    return digit < 0 ? 0 : unsigned(digit);
}

}  // namespace

unsigned HexPairsToBytes(const char* text, size_t length, unsigned char* out, unsigned room)
{
    unsigned n = 0;
    for (size_t i = 0; i < length && n < room; i += 2, ++n) {
        // A last digit without a partner is the high one: "1A3" gives 26 and 48.
        const unsigned low = i + 1 < length ? DigitOrZero(text[i + 1]) : 0;
        out[n] = static_cast<unsigned char>(16 * DigitOrZero(text[i]) + low);
    }
    return n;
}
