#pragma once
// Plain number texts shared by the conversions and the message builder.
// Internal to the base library. Each writes a zero-terminated text into out
// and returns its length.
#include <cstddef>
#include <cstdint>

constexpr size_t NumberTextSize = 40;  // enough for any text below

size_t DecimalText(char* out, int64_t value);
size_t DecimalText(char* out, uint64_t value);
// "0x" followed by lowercase hexadecimal digits.
size_t HexText(char* out, uint64_t value);
// printf "%g" in the C locale.
size_t GeneralText(char* out, double value);
