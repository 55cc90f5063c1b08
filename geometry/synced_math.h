#pragma once
// The maths functions of synced state, as geometry and the libraries above
// it name them: xMath::Sin, Cos, Tan, Asin, Acos, Atan, Atan2, Exp, Log and
// Pow of floats. Their one implementation lives in base (base/synced_math.h,
// where each is described), below the script library that takes them too.
//
//     const float c = xMath::Cos(angle), s = xMath::Sin(angle);
#include "base/synced_math.h"
