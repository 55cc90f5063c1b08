#pragma once
// The one table of typed-value kinds that the whole XML library shares: the
// element-name prefix that marks a value in the text form, the type name of
// messages, and the components a value writes as attributes.
//
//     int code;
//     string name;
//     DXML::SplitTypedName("ip2_offset", code, name); // code 5, name "offset"
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace DXML {

// The type codes of values; -1 is a value not yet given a type.
enum eValueType : int32_t {
    TYPE_UNDEFINED = -1,
    TYPE_INT = 0,
    TYPE_FLOAT = 1,
    TYPE_STRING = 2,
    TYPE_BOOL = 3,
    TYPE_NODE = 4,
    TYPE_IPOINT2 = 5,
    TYPE_POINT2 = 6,
    TYPE_POINT3 = 7,
    TYPE_COLOR = 8,
    TYPE_BYTEARRAY = 9,
    TYPE_SIZE = 10,
    TYPE_RECT = 11,
    __TYPE_COUNT = 12,
};

// The payloads callers see.
struct IPoint2 {
    int32_t x = 0, y = 0;
    bool operator==(const IPoint2&) const = default;
};
struct Point2 {
    float x = 0, y = 0;
    bool operator==(const Point2&) const = default;
};
struct Point3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Point3&) const = default;
};
// 0xAARRGGBB.
using Color = uint32_t;
struct Size {
    int32_t w = 0, h = 0;
    bool operator==(const Size&) const = default;
};
struct Rect {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};
using ByteArray = std::vector<uint8_t>;

// One component of a value written as attributes.
struct ValueComponent {
    const char* name; // the attribute's name
    bool isFloat;     // float ("%.8f") or int ("%d")
};

// One row of the table.
struct ValueParsingData {
    const char* prefix; // null for a node
    int prefixLength;
    const char* typeName;
    int componentCount;
    ValueComponent components[4];
};

// The row of a code; a code outside the table fails the assertion
// "t >= 0 && t < __TYPE_COUNT" and answers null.
GAME_API const ValueParsingData* GetValueParsingData(int type);
// "<undefined>" for -1, "<invalid type>" outside the table.
GAME_API const char* GetValueTypeName(int type);
// The first row, in code order, whose prefix begins the text; 4 (a node)
// when none does, for a null text or a length below 1.
GAME_API int GetTypeFromPrefix(const char* text, int length);
GAME_API int GetTypeFromPrefix(const string& text);
// The code and the name without its prefix; a node keeps the whole text.
GAME_API void SplitTypedName(const string& typedName, int& type, string& name);

} // namespace DXML
