#pragma once
// The comparison and copy of property values, inline for the components'
// set path.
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

// The members CopyValue copies, all there are.
struct CopiedFields {
    int32_t intValue;
    bool boolValue;
    float floatValue;
    string stringValue;
    int32_t type;
};
static_assert(sizeof(CopiedFields) == sizeof(PropertyValue), "CopyValue copies every member");

// destination = source, without touching the strings when both are empty:
// most values are numbers, and their sets need no string copy.
inline void CopyValue(PropertyValue& destination, const PropertyValue& source)
{
    destination.intValue = source.intValue;
    destination.boolValue = source.boolValue;
    destination.floatValue = source.floatValue;
    destination.type = source.type;
    if (!destination.stringValue.empty() || !source.stringValue.empty())
        destination.stringValue = source.stringValue;
}

}  // namespace GUI::Internal
