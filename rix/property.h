#pragma once
// One property as listings carry it: its path, its value and the value's
// export text.
#include <vector>

#include "base/string.h"
#include "rix/name.h"
#include "rix/value.h"

namespace xRix {

struct eProperty {
    eName name;
    eValue value;
    string text;
};

using eProperties = std::vector<eProperty>;

}  // namespace xRix
