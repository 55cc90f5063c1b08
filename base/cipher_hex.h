#pragma once
// Key bytes written as hexadecimal digits. Internal to the base library.
#include <cstddef>

namespace xCrypt {

// The value of one hexadecimal digit; any other character is 0.
unsigned HexDigitValue(char c);

// Byte i/2 := 16 x digit i + digit i + 1, for i = 0, 2, 4 ... below length,
// for at most room bytes; an odd last digit is the high half of its byte.
// Returns the number of bytes written.
unsigned HexToBytes(const char* text, size_t length, unsigned char* out, unsigned room);

}  // namespace xCrypt
