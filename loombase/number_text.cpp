/*
 * Turns floats and millisecond counts into number texts and reads seconds back as milliseconds.
 * WriteReal builds on ShortestText, and both writers hand their finished text to the
 * structured-data writer as an ident. MillisecondsOf goes the other way with integers alone, so no
 * binary rounding enters: it gathers the digits, tracks a power of ten, then scales.
 */
#include <algorithm>
#include <charconv>

#include "io/sdl_writer.h"
#include "loombase/internal/number_text.h"

namespace xLoom::xInternal {

namespace {

constexpr uint64_t kSaturated = eMilliseconds::maxMilliseconds;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

string ShortestText(float value)
{
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return string(text, result.ptr);
}

void WriteReal(xIo::xSdl::eWriter& writer, float value)
{
    // Infinities and NaNs take the writer's own way (a warning and 0).
    if (value != value || value - value != 0) {
        writer << value;
        return;
    }
    string text = ShortestText(value);
    // A whole value such as 1 gives "1" and needs the ".0"; "1e+20" already reads as a real
    // number.
    if (text.find_first_of(".e") == string::npos)
        text += ".0";
    writer << xIo::xSdl::ident(text.c_str());
}

void WriteSeconds(xIo::xSdl::eWriter& writer, int64_t milliseconds)
{
    // Negating after the cast to unsigned keeps the most negative int64_t defined.
    const uint64_t magnitude = milliseconds < 0 ? 0 - uint64_t(milliseconds) : uint64_t(milliseconds);
    string text = milliseconds < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    if (const uint64_t fraction = magnitude % 1000; fraction != 0) {
        // Adding 1000 and cutting the first digit keeps leading zeros: 5 becomes "1005", then
        // "005". The fraction is not zero, so the loop below stops at a digit.
        string digits = std::to_string(fraction + 1000).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    writer << xIo::xSdl::ident(text.c_str());
}

eMilliseconds MillisecondsOf(std::string_view text)
{
    eMilliseconds result;
    size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        result.negative = text[at++] == '-';
    // The digits as one integer and the power of ten it is to be scaled by;
    // digits past 17 only move the magnitude, or are dropped after the point.
    constexpr uint64_t kRoom = 100000000000000000ull;
    uint64_t digits = 0;
    // Starts at 3 for the factor 1000: "1.5" gives digits 15 and scale 2, hence 1500.
    int64_t scale = 3;
    bool nonZero = false;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        nonZero |= text[at] != '0';
        if (digits < kRoom)
            digits = digits * 10 + uint64_t(text[at] - '0');
        else
            ++scale;
    }
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            nonZero |= text[at] != '0';
            if (digits < kRoom) {
                digits = digits * 10 + uint64_t(text[at] - '0');
                --scale;
            }
        }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            negativeExponent = text[at++] == '-';
        int64_t exponent = 0;
        // The cap keeps a long exponent from overflowing.
        for (; at < text.size() && IsDigit(text[at]); ++at)
            exponent = std::min<int64_t>(exponent * 10 + (text[at] - '0'), 100000);
        scale += negativeExponent ? -exponent : exponent;
    }
    // "-0" loses its sign, but "-0.0001" stays negative although its count is 0.
    result.negative = result.negative && nonZero;
    for (; scale < 0 && digits != 0; ++scale)
        digits /= 10;
    for (; scale > 0 && digits != 0; --scale) {
        // Tested before multiplying, so the product can neither wrap nor pass the limit.
        if (digits > kSaturated / 10) {
            digits = kSaturated;
            break;
        }
        digits *= 10;
    }
    result.count = std::min(digits, kSaturated);
    return result;
}

}  // namespace xLoom::xInternal
