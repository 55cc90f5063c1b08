#include "platform/cpu_features.h"

#include <cpuid.h>

namespace xPlatform {

bool HasAesInstructions()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    return (ecx & bit_AES) != 0;
}

bool HasVectorAesInstructions()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_AES) || !(ecx & bit_OSXSAVE))
        return false;
    // The system saves the vector registers whole: the SSE, AVX and the
    // three AVX-512 states.
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    constexpr unsigned states = 0xE6;
    if ((low & states) != states)
        return false;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return (ebx & bit_AVX512F) && (ebx & bit_AVX512BW) && (ecx & bit_VAES);
}

}  // namespace xPlatform
