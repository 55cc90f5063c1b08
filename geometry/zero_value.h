#pragma once
// The tag that asks a vector's constructor for all components 0:
//
//     Vec3 v(ZERO_VALUE);
enum eZeroValue { ZERO_VALUE };
