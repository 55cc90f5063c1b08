#pragma once
// Keys of the localised-text table in their stored form.
#include "base/string.h"
#include "loombase/internal/ascii.h"

namespace xText::xInternal {

inline string LowerKey(const char* key)
{
    string lower = key ? key : "";
    for (char& c : lower)
        c = xLoom::xInternal::AsciiLower(c);
    return lower;
}

}  // namespace xText::xInternal
