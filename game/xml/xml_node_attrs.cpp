/*
 * Keeps a node's attributes, which are stored as text only: typed getters parse that text at each
 * call, and typed setters format their value into it. Getters by name find the index first and
 * then read by index. An index out of range does not throw: reading sees empty text and writing
 * does nothing. SetOrAddAttr replaces the first attribute of the name, while the AddAttr methods
 * append without looking for one, so names can repeat.
 */
#include <cstdio>
#include <cstring>

#include "game/stdlib/stdlib_ref_string.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {
namespace {

constexpr char attrNameText[] = "non-empty name expected while set attribute";
constexpr size_t firstAttrs = 16;

// Reads a leading number and ignores the rest: "12px" gives 12, "abc" gives 0. Empty text makes
// sscanf return EOF, which the comparison with 1 also turns into 0.
int TextToInt(const string& text)
{
    int value = 0;
    return std::sscanf(text.c_str(), "%d", &value) == 1 ? value : 0;
}

float TextToFloat(const string& text)
{
    float value = 0;
    // The decimal sign that sscanf accepts follows the C locale of the process.
    return std::sscanf(text.c_str(), "%f", &value) == 1 ? value : 0.0f;
}

bool TextToBool(const string& text)
{
    return StrUtils::StrToBool(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

int Node::FindAttrIndex(const char* name, size_t length) const
{
    if (!name || !length)
        return -1;
    for (size_t i = 0; i < attributes_.size(); ++i) {
        const string& own = attributes_[i].name;
        // The sizes are compared first, so memcmp stays inside both names.
        if (own.size() == length && std::memcmp(own.data(), name, length) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int Node::FindAttrIndex(const char* name) const
{
    // A null name gets length 0, which keeps strlen off it and ends as not found.
    return FindAttrIndex(name, name ? std::strlen(name) : 0);
}

int Node::FindAttrIndex(const string& name) const
{
    return FindAttrIndex(name.data(), name.size());
}

const string& Node::GetAttrName(int index) const
{
    // The result is a reference, so a miss needs a lasting empty string and not a temporary.
    if (index < 0 || index >= GetAttrCount())
        return StrUtils::EmptyString();
    return attributes_[static_cast<size_t>(index)].name;
}

const string& Node::GetAttrString(int index) const
{
    if (index < 0 || index >= GetAttrCount())
        return StrUtils::EmptyString();
    return attributes_[static_cast<size_t>(index)].value;
}

int32_t Node::GetAttrInt(int index) const
{
    // An index out of range reads as empty text and so gives 0.
    return TextToInt(GetAttrString(index));
}

float Node::GetAttrFloat(int index) const
{
    return TextToFloat(GetAttrString(index));
}

bool Node::GetAttrBool(int index) const
{
    return TextToBool(GetAttrString(index));
}

void Node::SetAttrString(int index, const string& value)
{
    if (index >= 0 && index < GetAttrCount())
        attributes_[static_cast<size_t>(index)].value = value;
}

void Node::SetAttrInt(int index, int32_t value)
{
    SetAttrString(index, StrUtils::ToString(value));
}

void Node::SetAttrFloat(int index, float value)
{
    SetAttrString(index, StrUtils::ToString(value));
}

void Node::SetAttrBool(int index, bool value)
{
    SetAttrString(index, StrUtils::BoolToString(value));
}

const string& Node::GetAttrString(const char* name, const string& defaultValue) const
{
    const int index = FindAttrIndex(name);
    // On a miss the reference is to the caller's own default, so a temporary passed as the default
    // must be copied before the full expression ends.
    return index < 0 ? defaultValue : attributes_[static_cast<size_t>(index)].value;
}

int32_t Node::GetAttrInt(const char* name, int32_t defaultValue) const
{
    const int index = FindAttrIndex(name);
    // The default stands for an absent attribute only. One that is present but holds no number
    // gives 0: "abc" with a default of 10 answers 0.
    return index < 0 ? defaultValue : GetAttrInt(index);
}

float Node::GetAttrFloat(const char* name, float defaultValue) const
{
    const int index = FindAttrIndex(name);
    return index < 0 ? defaultValue : GetAttrFloat(index);
}

bool Node::GetAttrBool(const char* name, bool defaultValue) const
{
    const int index = FindAttrIndex(name);
    return index < 0 ? defaultValue : GetAttrBool(index);
}

// Appends an attribute with an empty value for the caller to fill at once; the reference holds
// only until the list next grows.
Attribute& Node::NewAttr(const char* name, size_t length, const char* method)
{
    if (!name || !length)
        throw EInvalidArgument(*this, attrNameText, method);
    if (attributes_.capacity() == 0)
        attributes_.reserve(firstAttrs);
    Attribute& attr = attributes_.emplace_back();
    attr.name.assign(name, length);
    return attr;
}

void Node::SetOrAddAttr(const char* name, const string& value)
{
    const int index = FindAttrIndex(name);
    // Only the first of several equal names changes: a=1, a=2 set to 3 becomes a=3, a=2. A null or
    // empty name is not found and so reaches NewAttr, which throws.
    if (index >= 0)
        attributes_[static_cast<size_t>(index)].value = value;
    else
        NewAttr(name, name ? std::strlen(name) : 0, "SetOrAddAttr").value = value;
}

void Node::SetOrAddAttr(const char* name, int32_t value)
{
    SetOrAddAttr(name, StrUtils::ToString(value));
}

void Node::SetOrAddAttr(const char* name, float value)
{
    SetOrAddAttr(name, StrUtils::ToString(value));
}

void Node::SetOrAddAttr(const char* name, bool value)
{
    SetOrAddAttr(name, StrUtils::BoolToString(value));
}

void Node::AddAttrString(const string& name, const string& value)
{
    NewAttr(name.data(), name.size(), "AddAttrString").value = value;
}

void Node::AddAttrString(const string& name, const char* value, int length)
{
    // Takes exactly length characters, so the value may be a slice of a longer text: "abcdef" with
    // 3 stores "abc". A null value or a length of 0 or less stores an empty value under the name.
    NewAttr(name.data(), name.size(), "AddAttrString").value.assign(value ? value : "",
                                                                    value && length > 0 ? length : 0);
}

void Node::AddAttrString(const StdLib::RefString& name, const char* value, int length)
{
    if (attributes_.capacity() == 0)
        attributes_.reserve(firstAttrs);
    // The slice carries its own length, so emptiness is tested on that before a string is made
    // from it.
    if (name.len <= 0)
        throw EInvalidArgument(*this, attrNameText, "AddAttrString");
    Attribute& attr = attributes_.emplace_back();
    attr.name = name.ToStringSlow();
    attr.value.assign(value ? value : "", value && length > 0 ? length : 0);
}

void Node::AddAttrInt(const string& name, int32_t value)
{
    // Appends even when the name exists, and look-ups by name keep answering the first: after
    // adding n=1 and n=2, GetAttrInt("n", 0) gives 1.
    AddAttrString(name, StrUtils::ToString(value));
}

void Node::AddAttrFloat(const string& name, float value)
{
    AddAttrString(name, StrUtils::ToString(value));
}

void Node::AddAttrBool(const string& name, bool value)
{
    AddAttrString(name, StrUtils::BoolToString(value));
}

void Node::ReserveAttrs(int count)
{
    // Counts attributes still to come, on top of those present; zero and negative counts are
    // ignored.
    if (count > 0)
        attributes_.reserve(attributes_.size() + static_cast<size_t>(count));
}

} // namespace DXML
