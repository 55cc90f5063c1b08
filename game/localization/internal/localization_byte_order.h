#pragma once
// Reversing the bytes of a stored 32-bit word, for the other byte order's
// packed file.
#include <cstdint>

namespace Localization::Internal {

inline uint32_t Swapped(uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0xFF00u) | ((word << 8) & 0xFF0000u) | (word << 24);
}
inline void Swap(uint32_t& word) { word = Swapped(word); }
inline void Swap(int32_t& word) { word = int32_t(Swapped(uint32_t(word))); }

}  // namespace Localization::Internal
