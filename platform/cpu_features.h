#pragma once
// What the processor offers beyond the x86-64 baseline, asked of the
// processor itself at run time, so that one build runs on every x86-64 and
// takes the faster instructions where they exist.
//
//     if (xPlatform::HasAesInstructions())
//         ... the AES round instructions may run ...
#include "platform/platform_api.h"

namespace xPlatform {

// Whether the processor has the AES round instructions. Asking costs a
// processor query: callers keep the answer.
PLATFORM_API bool HasAesInstructions();
// Whether the processor has the AES round instructions on 512-bit vectors
// (four blocks in each), with the 512-bit instructions they need, and the
// system keeps those registers.
PLATFORM_API bool HasVectorAesInstructions();

}  // namespace xPlatform
