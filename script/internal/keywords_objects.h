#pragma once
// The keyword groups of time and threads and of reflected objects, and the
// "math" library; called in the order of the keyword table from the
// library's registrations (library.cpp).
#include "script/script_api.h"

namespace xScript {
class eBase;
}

namespace xScript::xInternal {

SCRIPT_LOCAL void RegisterWithAtom(eBase& base);     // with
SCRIPT_LOCAL void RegisterTimeAtoms(eBase& base);    // delay halt wait
SCRIPT_LOCAL void RegisterThreadAtoms(eBase& base);  // signal thread
SCRIPT_LOCAL void RegisterObjectAtoms(eBase& base);  // safe_param lib
// The manipulator "math".
SCRIPT_LOCAL void RegisterMathLibrary();

}  // namespace xScript::xInternal
