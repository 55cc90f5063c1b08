#pragma once
// What both stream kinds do alike over their descriptor.
#include <cstddef>
#include <cstdint>

namespace qx {

// Reports "File was not opened" for function when handle is closed; whether it is open.
bool streamOpened(int handle, const char* function);
// The stream's size through the descriptor.
int32_t streamSize(int handle, const char* function);
// The current position's low 32 bits, or -1.
int32_t streamTell(int handle, const char* function);
// The byte count of itemSize * count; false for negative or 32-bit-overflowing counts.
bool streamByteCount(int32_t itemSize, int32_t count, size_t& bytes);

} // namespace qx
