#pragma once
// One typed value of a node: a name, a type code and its payload. A string
// or a byte array is owned by the value; copies are deep.
//
//     DXML::Value v;
//     v.SetName("hp");
//     v.SetInt(40);
//     node.SetValue(v);
#include <cstdint>
#include <variant>

#include "base/string.h"
#include "game/game_api.h"
#include "game/xml/xml_value_types.h"

namespace DXML {

// The payload's alternative of a type code: the node code has none.
constexpr size_t ValueSlot(int type)
{
    return type < TYPE_NODE ? static_cast<size_t>(type + 1) : static_cast<size_t>(type);
}

class GAME_API Value {
public:
    Value() = default;

    const string& GetName() const { return name_; }
    void SetName(const string& name) { name_ = name; }
    void SetName(const char* name, size_t length) { name_.assign(name ? name : "", name ? length : 0); }
    // The type code; -1 while the value has no type.
    int GetType() const { return type_; }

    // Each setter gives the value its type and payload.
    void SetInt(int32_t value) { Set<TYPE_INT>(value); }
    void SetFloat(float value) { Set<TYPE_FLOAT>(value); }
    void SetString(const string& value) { Set<TYPE_STRING>(value); }
    void SetString(const char* value, size_t length);
    void SetBool(bool value) { Set<TYPE_BOOL>(value); }
    void SetIPoint2(const IPoint2& value) { Set<TYPE_IPOINT2>(value); }
    void SetPoint2(const Point2& value) { Set<TYPE_POINT2>(value); }
    void SetPoint3(const Point3& value) { Set<TYPE_POINT3>(value); }
    void SetColor(Color value) { Set<TYPE_COLOR>(value); }
    void SetByteArray(const ByteArray& value) { Set<TYPE_BYTEARRAY>(value); }
    void SetByteArray(const uint8_t* bytes, size_t length);
    void SetSize(const Size& value) { Set<TYPE_SIZE>(value); }
    void SetRect(const Rect& value) { Set<TYPE_RECT>(value); }

    // The payload of the value's own type; the caller checked the type.
    int32_t Int() const { return std::get<ValueSlot(TYPE_INT)>(payload_); }
    float Float() const { return std::get<ValueSlot(TYPE_FLOAT)>(payload_); }
    const string& String() const { return std::get<ValueSlot(TYPE_STRING)>(payload_); }
    bool Bool() const { return std::get<ValueSlot(TYPE_BOOL)>(payload_); }
    const IPoint2& GetIPoint2() const { return std::get<ValueSlot(TYPE_IPOINT2)>(payload_); }
    const Point2& GetPoint2() const { return std::get<ValueSlot(TYPE_POINT2)>(payload_); }
    const Point3& GetPoint3() const { return std::get<ValueSlot(TYPE_POINT3)>(payload_); }
    const Color& GetColor() const { return std::get<ValueSlot(TYPE_COLOR)>(payload_); }
    const ByteArray& GetByteArray() const { return std::get<ValueSlot(TYPE_BYTEARRAY)>(payload_); }
    ByteArray& MutableByteArray() { return std::get<ValueSlot(TYPE_BYTEARRAY)>(payload_); }
    const Size& GetSize() const { return std::get<ValueSlot(TYPE_SIZE)>(payload_); }
    const Rect& GetRect() const { return std::get<ValueSlot(TYPE_RECT)>(payload_); }

    // Same name, type and payload.
    bool operator==(const Value& other) const = default;

private:
    template <int Type, class T>
    void Set(const T& value)
    {
        payload_.template emplace<ValueSlot(Type)>(value);
        type_ = Type;
    }

    string name_;
    int32_t type_ = TYPE_UNDEFINED;
    std::variant<std::monostate, int32_t, float, string, bool, IPoint2, Point2, Point3, Color, ByteArray, Size,
                 Rect>
        payload_;
};

} // namespace DXML
