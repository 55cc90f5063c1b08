#pragma once
// For tests: the game pads' search for new pads starts over, as at the
// first poll of the process.
#include "app/app_api.h"

namespace xHid::xInternal {

APP_API void RestartProbeWatch();

}  // namespace xHid::xInternal
