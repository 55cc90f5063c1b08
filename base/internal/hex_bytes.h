#pragma once
// Bytes written as pairs of hexadecimal digits. Internal to the base library.
#include <cstddef>

// Byte i/2 := 16 x digit i + digit i + 1 (any character other than a
// hexadecimal digit counts 0), for i = 0, 2, 4 ... below length,
// for at most room bytes; an odd last digit is the high half of its byte.
// Returns the number of bytes written.
unsigned HexPairsToBytes(const char* text, size_t length, unsigned char* out, unsigned room);
