#pragma once
// The type checks' failure flag, for the library's own hot paths that clear
// it as a matching check does without the call.
#include "rix/rix_api.h"

namespace xRix::xCheckType::xInternal {

RIX_LOCAL extern bool failed;

}  // namespace xRix::xCheckType::xInternal
