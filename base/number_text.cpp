/*
 * Formats numbers with std::to_chars, which ignores the locale and writes no terminator, so each
 * text goes through Terminate for its closing zero and length.
 */
#include "base/internal/number_text.h"

#include <charconv>

namespace {

size_t Terminate(char* out, std::to_chars_result result)
{
    *result.ptr = 0;
    return static_cast<size_t>(result.ptr - out);
}

} // namespace

size_t DecimalText(char* out, int64_t value)
{
    // The last byte is held back for the terminator.
    return Terminate(out, std::to_chars(out, out + NumberTextSize - 1, value));
}

size_t DecimalText(char* out, uint64_t value)
{
    return Terminate(out, std::to_chars(out, out + NumberTextSize - 1, value));
}

size_t HexText(char* out, uint64_t value)
{
    out[0] = '0';
    out[1] = 'x';
    // Terminate counts from the first digit, so the prefix is added: 255 gives "0xff", length 4.
    return 2 + Terminate(out + 2, std::to_chars(out + 2, out + NumberTextSize - 1, value, 16));
}

size_t GeneralText(char* out, double value)
{
    // Defined as printf in the C locale with the same conversion.
    return Terminate(out, std::to_chars(out, out + NumberTextSize - 1, value,
                                        std::chars_format::general, 6));
}
