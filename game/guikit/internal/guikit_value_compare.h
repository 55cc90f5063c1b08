#pragma once
// The comparison of property values, inline for the components' set path.
#include "game/guikit/guikit_property_value.h"

namespace GUI::Internal {

// Equal tags and equal values of that tag; a NaN equals nothing.
inline bool SameValue(const PropertyValue& a, const PropertyValue& b)
{
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case PT_INT:
        return a.intValue == b.intValue;
    case PT_BOOL:
        return a.boolValue == b.boolValue;
    case PT_FLOAT:
        return a.floatValue == b.floatValue;
    case PT_STRING:
        return a.stringValue == b.stringValue;
    default:
        return true;
    }
}

}  // namespace GUI::Internal
