#pragma once
// A global variable of a module or an instance.
#include "base/string.h"
#include "rix/value.h"

namespace xScript {

struct eGlobalVar {
    string name;
    xRix::eValue value;
    bool isExtern = false;
};

}  // namespace xScript
