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
    // Numbers first and in a straight line: they are most of the values.
    if (a.type == PT_INT)
        return a.intValue == b.intValue;
    if (a.type == PT_BOOL)
        return a.boolValue == b.boolValue;
    if (a.type == PT_FLOAT)
        return a.floatValue == b.floatValue;
    if (a.type == PT_STRING) [[unlikely]]
        return a.stringValue == b.stringValue;
    return true;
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

// destination = PropertyValue::Int(value) and its kin, without making the
// value first: the other slots zero, the string emptied only when it holds
// something.
inline void StoreTyped(PropertyValue& destination, int32_t type, int32_t i, bool b, float f)
{
    destination.intValue = i;
    destination.boolValue = b;
    destination.floatValue = f;
    destination.type = type;
    if (!destination.stringValue.empty())
        destination.stringValue.clear();
}
inline void StoreInt(PropertyValue& destination, int32_t value) { StoreTyped(destination, PT_INT, value, false, 0.0f); }
inline void StoreBool(PropertyValue& destination, bool value) { StoreTyped(destination, PT_BOOL, 0, value, 0.0f); }
inline void StoreFloat(PropertyValue& destination, float value) { StoreTyped(destination, PT_FLOAT, 0, false, value); }

}  // namespace GUI::Internal
