#pragma once
// The value types the script library registers with the reflection library,
// called in order from the library's registrations (library.cpp).
#include "script/script_api.h"

namespace xScript::xInternal {

SCRIPT_LOCAL void RegisterManipulatorType();
SCRIPT_LOCAL void RegisterErrorType();

}  // namespace xScript::xInternal
