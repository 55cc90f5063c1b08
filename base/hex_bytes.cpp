#include "base/hex_bytes.h"

namespace {

unsigned HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return unsigned(c - '0');
    if (c >= 'a' && c <= 'f')
        return unsigned(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return unsigned(c - 'A' + 10);
    return 0;
}

}  // namespace

unsigned HexPairsToBytes(const char* text, size_t length, unsigned char* out, unsigned room)
{
    unsigned n = 0;
    for (size_t i = 0; i < length && n < room; i += 2, ++n) {
        const unsigned low = i + 1 < length ? HexDigitValue(text[i + 1]) : 0;
        out[n] = static_cast<unsigned char>(16 * HexDigitValue(text[i]) + low);
    }
    return n;
}
