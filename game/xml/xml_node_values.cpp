/*
 * Finds, reads, adds and replaces the typed values a node keeps in one ordered list. Lookups by
 * name go through FindValueIndex, which scans from the front, so the first of several equal names
 * wins. The typed getters end in TypedValue, which checks index and type before handing out a
 * reference. The Add methods, except the AddString that takes a length, go through NewValue, which
 * checks the name. References into the list last only until an addition makes it reallocate.
 */
#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {
namespace {

constexpr char valueNameText[] = "value name must be non-empty string";
constexpr size_t firstValues = 32;

} // namespace

// Gives -1 for a null or empty name as well as for an absent one, so a value stored with an empty
// name is not found here.
int Node::FindValueIndex(const char* name, size_t length) const
{
    if (!name || !length)
        return -1;
    for (size_t i = 0; i < values_.size(); ++i) {
        const string& own = values_[i].GetName();
        // Sizes are compared first, so memcmp stays inside both buffers and a name that merely
        // begins like another does not match.
        if (own.size() == length && std::memcmp(own.data(), name, length) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int Node::FindValueIndex(const char* name) const
{
    return FindValueIndex(name, name ? std::strlen(name) : 0);
}

int Node::FindValueIndex(const string& name) const
{
    return FindValueIndex(name.data(), name.size());
}

int Node::GetValueType(const char* name) const
{
    // An absent name becomes index -1, which the overload below turns into TYPE_UNDEFINED, so
    // asking for a type does not throw.
    return GetValueType(FindValueIndex(name));
}

int Node::GetValueType(int index) const
{
    if (index < 0 || index >= ValueCount())
        return TYPE_UNDEFINED;
    return values_[static_cast<size_t>(index)].GetType();
}

const string& Node::GetValueName(int index) const
{
    // Returning by reference needs a string that outlives the call, hence the shared empty one.
    if (index < 0 || index >= ValueCount())
        return StrUtils::EmptyString();
    return values_[static_cast<size_t>(index)].GetName();
}

const Value& Node::GetValue(int index) const
{
    if (index < 0 || index >= ValueCount())
        throw EInvalidArgument(*this, index, ValueCount(), "GetValue");
    return values_[static_cast<size_t>(index)];
}

// The count is added to what is already there: 10 values and a count of 5 ask for room for 15. The
// test keeps a negative count from becoming a huge size_t.
void Node::ReserveValues(int count)
{
    if (count > 0)
        values_.reserve(values_.size() + static_cast<size_t>(count));
}

// The index is checked before the element is touched. The method argument is the public getter's
// name, passed on so that an exception can tell which call failed.
const Value& Node::TypedValue(int index, int type, const char* method) const
{
    if (index < 0 || index >= ValueCount())
        throw EInvalidArgument(*this, index, ValueCount(), method);
    const Value& value = values_[static_cast<size_t>(index)];
    if (value.GetType() != type)
        throw EInvalidType(*this, value, type, method);
    return value;
}

// Null comes back only when the name is absent and not required; a value of the wrong type throws
// even in an optional lookup.
const Value* Node::NamedValue(const char* name, int type, const char* method, bool required) const
{
    if (!name || !*name)
        throw EInvalidArgument(*this, valueNameText, method);
    const int index = FindValueIndex(name);
    if (index < 0) {
        if (required)
            throw EValueNotFound(*this, name, method);
        return nullptr;
    }
    return &TypedValue(index, type, method);
}

// The getters, by index, by name and by name with a default.
#define DXML_GETTERS(Type, Method, Code, Read)                                                             \
    Type Node::Method(int index) const { return TypedValue(index, Code, #Method).Read(); }                 \
    Type Node::Method(const char* name) const { return NamedValue(name, Code, #Method, true)->Read(); }
// Only an absent name yields the default. For GetString the result can be a reference to
// defaultValue itself, so a temporary passed there must not be used after the full expression that
// made it.
#define DXML_DEFAULT_GETTER(Type, Method, Code, Read)                                                      \
    Type Node::Method(const char* name, Type defaultValue) const                                           \
    {                                                                                                      \
        const Value* value = NamedValue(name, Code, #Method, false);                                       \
        return value ? value->Read() : defaultValue;                                                       \
    }

DXML_GETTERS(int32_t, GetInt, TYPE_INT, Int)
DXML_DEFAULT_GETTER(int32_t, GetInt, TYPE_INT, Int)
DXML_GETTERS(float, GetFloat, TYPE_FLOAT, Float)
DXML_DEFAULT_GETTER(float, GetFloat, TYPE_FLOAT, Float)
DXML_GETTERS(const string&, GetString, TYPE_STRING, String)
DXML_DEFAULT_GETTER(const string&, GetString, TYPE_STRING, String)
DXML_GETTERS(bool, GetBool, TYPE_BOOL, Bool)
DXML_DEFAULT_GETTER(bool, GetBool, TYPE_BOOL, Bool)
DXML_GETTERS(const IPoint2&, GetIPoint2, TYPE_IPOINT2, GetIPoint2)

#undef DXML_GETTERS
#undef DXML_DEFAULT_GETTER

const Point2& Node::GetPoint2(int index) const
{
    return TypedValue(index, TYPE_POINT2, "GetPoint2").GetPoint2();
}

const Point3& Node::GetPoint3(int index) const
{
    return TypedValue(index, TYPE_POINT3, "GetPoint3").GetPoint3();
}

const Color& Node::GetColor(int index) const
{
    return TypedValue(index, TYPE_COLOR, "GetColor").GetColor();
}

const ByteArray& Node::GetByteArray(int index) const
{
    return TypedValue(index, TYPE_BYTEARRAY, "GetByteArray").GetByteArray();
}

const Size& Node::GetSize(int index) const
{
    return TypedValue(index, TYPE_SIZE, "GetSize").GetSize();
}

const Rect& Node::GetRect(int index) const
{
    return TypedValue(index, TYPE_RECT, "GetRect").GetRect();
}

// The name is checked before the list grows, so a refused name leaves the values as they were.
// Callers set the content at once, since a later addition may reallocate and end the reference.
Value& Node::NewValue(const char* name, const char* method)
{
    if (!name || !*name)
        throw EInvalidArgument(*this, valueNameText, method);
    // This applies only while the list has no room at all; after ReserveValues(3) on a new node it
    // is skipped.
    if (values_.capacity() == 0)
        values_.reserve(firstValues);
    Value& value = values_.emplace_back();
    value.SetName(name, std::strlen(name));
    return value;
}

void Node::AddInt(const char* name, int32_t value)
{
    NewValue(name, "AddInt").SetInt(value);
}

void Node::AddFloat(const char* name, float value)
{
    NewValue(name, "AddFloat").SetFloat(value);
}

void Node::AddString(const char* name, const char* value)
{
    // A null text is stored as an empty string, not refused like a null name.
    NewValue(name, "AddString").SetString(value ? value : "", value ? std::strlen(value) : 0);
}

void Node::AddString(const string& name, const string& value)
{
    NewValue(name.c_str(), "AddString").SetString(value);
}

// Passes a null name on with length 0, where NewValue would throw, and counts a negative text
// length as 0.
void Node::AddString(const char* name, const char* value, int length)
{
    if (values_.capacity() == 0)
        values_.reserve(firstValues);
    Value& added = values_.emplace_back();
    added.SetName(name, name ? std::strlen(name) : 0);
    added.SetString(value, length > 0 ? static_cast<size_t>(length) : 0);
}

void Node::AddBool(const char* name, bool value)
{
    NewValue(name, "AddBool").SetBool(value);
}

void Node::AddIPoint2(const char* name, const IPoint2& value)
{
    NewValue(name, "AddIPoint2").SetIPoint2(value);
}

void Node::AddPoint2(const char* name, const Point2& value)
{
    NewValue(name, "AddPoint2").SetPoint2(value);
}

void Node::AddPoint3(const char* name, const Point3& value)
{
    NewValue(name, "AddPoint3").SetPoint3(value);
}

void Node::AddColor(const char* name, Color value)
{
    NewValue(name, "AddColor").SetColor(value);
}

void Node::AddByteArray(const char* name, const ByteArray& value)
{
    NewValue(name, "AddByteArray").SetByteArray(value);
}

void Node::AddByteArray(const char* name, const uint8_t* bytes, size_t length)
{
    NewValue(name, "AddByteArray").SetByteArray(bytes, length);
}

void Node::AddSize(const char* name, const Size& value)
{
    NewValue(name, "AddSize").SetSize(value);
}

void Node::AddRect(const char* name, const Rect& value)
{
    NewValue(name, "AddRect").SetRect(value);
}

void Node::SetValue(const Value& value)
{
    SetValue(FindValueIndex(value.GetName()), value);
}

// A negative index means append. FindValueIndex returns one for a new name, so the overload above
// either adds or replaces.
void Node::SetValue(int index, const Value& value)
{
    if (index < 0) {
        values_.push_back(value);
        return;
    }
    if (index >= ValueCount())
        throw EInvalidArgument(*this, index, ValueCount(), "SetValue");
    Value& found = values_[static_cast<size_t>(index)];
    // An existing value keeps its type: putting a float over an int throws and leaves the int in
    // place.
    if (found.GetType() != value.GetType())
        throw EInvalidType(*this, found, value.GetType(), "SetValue");
    found = value;
}

void Node::SetByteArray(const char* name, const uint8_t* bytes, int length)
{
    if (!name || !*name)
        throw EInvalidArgument(*this, valueNameText, "SetByteArray");
    int index = FindValueIndex(name);
    if (index >= 0 && values_[static_cast<size_t>(index)].GetType() != TYPE_BYTEARRAY)
        throw EInvalidType(*this, values_[static_cast<size_t>(index)], TYPE_BYTEARRAY, "SetByteArray");
    if (index < 0) {
        // A new value is appended as an empty array first, so that the one write below serves both
        // cases. With 4 values present it gets index 4.
        Value& added = values_.emplace_back();
        added.SetName(name, std::strlen(name));
        added.SetByteArray(ByteArray());
        index = ValueCount() - 1;
    }
    values_[static_cast<size_t>(index)].SetByteArray(bytes, length > 0 ? static_cast<size_t>(length) : 0);
}

} // namespace DXML
