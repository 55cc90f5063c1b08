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

}  // namespace xPlatform
