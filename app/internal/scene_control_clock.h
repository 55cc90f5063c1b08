#pragma once
// The time of the controls' last camera step, in clock ticks (0: none yet),
// shared by every control; tests set it.
#include <cstdint>

#include "app/app_api.h"

namespace xSceneControl::xInternal {

APP_API uint64_t& QuantTimer();

}  // namespace xSceneControl::xInternal
