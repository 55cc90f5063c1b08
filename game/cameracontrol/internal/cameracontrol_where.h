#pragma once
// Where the camera controls' warnings come from.
#include "base/debug.h"

namespace Game::CameraWhere {

inline constexpr xDebug::eWhere kVh{"CameraControl/VhCameraControl", 0};
inline constexpr xDebug::eWhere kWASD{"CameraControl/WASDCameraControl", 0};

}  // namespace Game::CameraWhere
