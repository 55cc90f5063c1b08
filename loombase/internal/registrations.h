#pragma once
// The registrations that library.cpp runs at load, in its order.
#include "loombase/loombase_api.h"

namespace xLoom::xInternal {

// Enters eTag in the reflection library's table of value types; its type
// name must be entered before.
LOOMBASE_LOCAL void RegisterTagType();

}  // namespace xLoom::xInternal
