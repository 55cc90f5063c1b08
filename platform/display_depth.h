#pragma once
// The colour depth of the desktop, as a program checks it before it starts.
//
//     const int bits = xPlatform::DesktopBitsPerPixel();
//     if (bits != 0 && bits < 8) Refuse();
#include "platform/platform_api.h"

namespace xPlatform {

// Bits per pixel of the first display's current mode; 0 when there is no
// display to ask (no desktop, or its video cannot start).
PLATFORM_API int DesktopBitsPerPixel();

} // namespace xPlatform
