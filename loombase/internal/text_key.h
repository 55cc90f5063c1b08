#pragma once
// Keys of the localised-text table in their stored form.
#include "base/string.h"
#include "base/text.h"

namespace xText::xInternal {

inline string LowerKey(const char* key)
{
    string lower = key ? key : "";
    AsciiLower(&lower);
    return lower;
}

}  // namespace xText::xInternal
