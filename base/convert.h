#pragma once
// Conversions between values and text.
//
// The ToString overloads that return a character pointer write into this
// thread's conversion buffer: the result stays valid until the next such
// conversion on the same thread. Numbers are written and read in the C
// locale.
#include <cstdint>

#include "base/base_api.h"
#include "base/point2.h"
#include "base/string.h"

// This thread's conversion buffer and its size (128 bytes).
BASE_API char* ToSBuf();
BASE_API int ToSBufSize();

// Decimal; with hex set, "0x" and the lowercase hexadecimal digits of the
// two's-complement value ("0xffffffff" for -1).
BASE_API const char* ToString(int value, bool hex = false);
BASE_API const char* ToString(unsigned value, bool hex = false);
BASE_API const char* ToString(int64_t value, bool hex = false);
BASE_API const char* ToString(const uint64_t& value, bool hex = false);
// printf "%g".
BASE_API const char* ToString(float value);
BASE_API const char* ToString(double value);
// "%g" of the value rounded to 1 to 6 decimals; digits below 1 or above 6
// leave the value unrounded.
BASE_API const char* ToString(float value, int digits);
// "x y".
BASE_API const char* ToString(const ePoint2Generic<int>& point);
// The items concatenated; the separator goes before an item only when the
// text built so far is not empty.
BASE_API string ToString(const strings& items, const char* separator);

// Sizes in bytes as kilobytes ("2K"), megabytes ("0.5M") or, below 2048,
// plain decimal.
BASE_API string ToStringKb(unsigned bytes);
BASE_API string ToStringMb(unsigned bytes);
BASE_API string ToStringSize(unsigned bytes);

// A null text reads as 0 (false).
BASE_API void _FromString(float* value, const char* text);
// True unless the text is null, empty or starts with '0'.
BASE_API void _FromString(bool* value, const char* text);
// "0x..." (either case) is hexadecimal, anything else decimal.
BASE_API void _FromString(int* value, const char* text);
BASE_API void _FromString(uint64_t* value, const char* text);

// The value-returning form: FromString<int>("12").
template <class T>
T FromString(const char* text)
{
    T value{};
    _FromString(&value, text);
    return value;
}

template <class T>
T FromString(const string& text)
{
    return FromString<T>(text.c_str());
}
