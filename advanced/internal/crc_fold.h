#pragma once
// The checksum's widest step: the carry-less multiplication of the
// processor folds 64 bytes at a time, where the processor has it, and 256
// where it multiplies four 128-bit lanes at once. It gives
// the same register as the table steps, byte for byte.
//
//     if (xAdvanced::xInternal::CanFold() && length >= kFoldMinimum)
//         reg = xAdvanced::xInternal::Fold(reg, data, length & ~size_t(15));
#include <cstddef>
#include <cstdint>

#include "advanced/advanced_api.h"

namespace xAdvanced::xInternal {

// The fewest bytes Fold takes; it takes whole 16-byte blocks only.
constexpr size_t kFoldMinimum = 64;

// Whether the processor has the instructions Fold needs.
ADVANCED_LOCAL bool CanFold();
// Continues the register over length bytes (at least kFoldMinimum, a
// multiple of 16).
ADVANCED_LOCAL uint32_t Fold(uint32_t reg, const uint8_t* data, size_t length);

}  // namespace xAdvanced::xInternal
