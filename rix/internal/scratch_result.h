#pragma once
// This thread's scratch value: the result of a call whose caller passes none.
#include "rix/rix_api.h"
#include "rix/value.h"

namespace xRix::xService {

RIX_LOCAL eValue& ScratchResult();

}  // namespace xRix::xService
