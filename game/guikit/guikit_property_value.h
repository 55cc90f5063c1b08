#pragma once
// One GUI property value: int, bool, float and string slots side by side
// with a type tag that says which one counts. Components hold their
// properties as these, messages carry their parameters as them.
//
//     GUI::PropertyValue width = GUI::PropertyValue::Int(30);
//     GUI::PropertyValue text = GUI::PropertyValue::String("12abc");
//     GUI::Assign(width, text);          // width keeps its tag: int 12
//     if (!GUI::IsEqual(width, text)) ...
//     std::cout << width;                // " int 12"
#include <cstdint>
#include <ostream>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

// The type tags.
enum ePropertyType : int32_t {
    PT_EMPTY = 0,
    PT_INT = 1,
    PT_BOOL = 2,
    PT_FLOAT = 3,
    PT_STRING = 4,
};

struct GAME_API PropertyValue {
    int32_t intValue = 0;
    bool boolValue = false;
    float floatValue = 0.0f;
    string stringValue;
    int32_t type = PT_EMPTY;

    // Values of one tag, the other slots zero.
    static PropertyValue Int(int32_t value);
    static PropertyValue Bool(bool value);
    static PropertyValue Float(float value);
    static PropertyValue String(const string& value);

    // The one shared empty value, never changed.
    static const PropertyValue& Empty();
};

// "EmptyType", "int", "bool", "float" or "string"; any other tag is fatal
// ("Wrong value type!").
GAME_API const char* GetTypeName(const PropertyValue& value);
GAME_API const char* GetTypeName(int32_t type);

// The converting copy: equal tags or an empty destination take the whole
// source; otherwise the destination keeps its tag and takes the source's
// value converted to it (an empty source leaves it unchanged).
GAME_API void Assign(PropertyValue& destination, const PropertyValue& source);

// Equal tags and equal values of that tag; two empty values are equal, a
// NaN equals nothing.
GAME_API bool IsEqual(const PropertyValue& a, const PropertyValue& b);

// " int 5", " bool 1", " float 1.5", " string abc"; "Unknown Type" for an
// empty value; any other tag is fatal ("Streaming error!").
GAME_API std::ostream& operator<<(std::ostream& stream, const PropertyValue& value);

}  // namespace GUI
