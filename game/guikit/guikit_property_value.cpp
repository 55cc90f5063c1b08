// Property values: their converting copy, comparison and stream form.
#include "game/guikit/guikit_property_value.h"

#include <cmath>

#include "game/guikit/internal/guikit_number_text.h"
#include "game/guikit/internal/guikit_value_compare.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

// The value of the source, converted to the destination's tag.
void Convert(PropertyValue& to, const PropertyValue& from)
{
    // The destination's tag picks the one slot to write; the tag and the other slots stay as they
    // are. A source tag that matches no branch, such as PT_EMPTY, changes nothing. Equal tags have
    // no branch here because Assign copies those whole.
    switch (to.type) {
    case PT_INT:
        if (from.type == PT_FLOAT)
            to.intValue = Internal::FloatToInt(from.floatValue);
        else if (from.type == PT_BOOL)
            to.intValue = from.boolValue ? 1 : 0;
        else if (from.type == PT_STRING)
            to.intValue = Internal::LeadingInt(from.stringValue);
        break;
    case PT_FLOAT:
        if (from.type == PT_INT)
            to.floatValue = static_cast<float>(from.intValue);
        else if (from.type == PT_BOOL)
            to.floatValue = from.boolValue ? 1.0f : 0.0f;
        else if (from.type == PT_STRING)
            to.floatValue = Internal::LeadingFloat(from.stringValue);
        break;
    case PT_BOOL:
        // The two number types differ below zero: int -1 gives true, but float -1.0 gives false,
        // since a float must be above 0.000001. So 0.5 is true and 0.0000001 is false.
        if (from.type == PT_INT)
            to.boolValue = from.intValue != 0;
        else if (from.type == PT_FLOAT)
            to.boolValue = from.floatValue > 0.000001f;
        else if (from.type == PT_STRING)
            to.boolValue = StrUtils::StrToBool(from.stringValue.c_str(), -1);
        break;
    case PT_STRING:
        if (from.type == PT_INT)
            to.stringValue = StrUtils::ToString(static_cast<int>(from.intValue));
        else if (from.type == PT_FLOAT)
            to.stringValue = StrUtils::ToString(from.floatValue);
        else if (from.type == PT_BOOL)
            to.stringValue = StrUtils::BoolToString(from.boolValue);
        break;
    default:
        break;
    }
}

}  // namespace

const PropertyValue& PropertyValue::Empty()
{
    // Built on the first call and kept until exit, so the reference can be held.
    static const PropertyValue empty;
    return empty;
}

PropertyValue PropertyValue::Int(int32_t value)
{
    PropertyValue result;
    result.intValue = value;
    result.type = PT_INT;
    return result;
}

PropertyValue PropertyValue::Bool(bool value)
{
    PropertyValue result;
    result.boolValue = value;
    result.type = PT_BOOL;
    return result;
}

PropertyValue PropertyValue::Float(float value)
{
    PropertyValue result;
    result.floatValue = value;
    result.type = PT_FLOAT;
    return result;
}

PropertyValue PropertyValue::String(const string& value)
{
    PropertyValue result;
    result.stringValue = value;
    result.type = PT_STRING;
    return result;
}

const char* GetTypeName(int32_t type)
{
    // Indexed by the tag itself, so the order must follow the values of ePropertyType, 0 to 4.
    static constexpr const char* kNames[] = {"EmptyType", "int", "bool", "float", "string"};
    // The range test has to come before the index: -1 or 5 would read outside kNames.
    if (type < PT_EMPTY || type > PT_STRING)
        Debug::FatalError("Wrong value type!");
    return kNames[type];
}

const char* GetTypeName(const PropertyValue& value) { return GetTypeName(value.type); }

void Assign(PropertyValue& destination, const PropertyValue& source)
{
    if (&destination == &source)
        return;
    // The whole copy brings the tag and the unused slots along, so an empty destination given
    // String("abc") becomes a string. An int destination given the same value keeps its tag and
    // goes through Convert.
    if (destination.type == source.type || destination.type == PT_EMPTY) {
        destination = source;
        return;
    }
    Convert(destination, source);
}

bool IsEqual(const PropertyValue& a, const PropertyValue& b) { return Internal::SameValue(a, b); }

std::ostream& operator<<(std::ostream& stream, const PropertyValue& value)
{
    switch (value.type) {
    case PT_INT:
        return stream << " int " << value.intValue;
    case PT_FLOAT:
        // The stream's own precision applies: at the default of six digits, 0.1234567 is written
        // as 0.123457.
        return stream << " float " << value.floatValue;
    case PT_BOOL:
        // Written as 1 or 0 unless the caller has set boolalpha on the stream.
        return stream << " bool " << value.boolValue;
    case PT_STRING:
        return stream << " string " << value.stringValue;
    case PT_EMPTY:
        // Unlike the typed forms, this one has no leading space and no value after it.
        return stream << "Unknown Type";
    default:
        Debug::FatalError("Streaming error!");
    }
}

}  // namespace GUI
