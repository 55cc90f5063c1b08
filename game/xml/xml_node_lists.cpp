/*
 * Stores a list in a node as several values that share one name, and reads such a list back.
 * Loading clears the output and copies the matching values in node order through ForEachNamed,
 * which throws on a value of another type. Saving can empty the node first, then makes room once
 * and appends through the typed Add methods, so saving twice without clearing gives one longer
 * list.
 */
#include <cstring>

#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {
namespace {

// Walks the values of one name, checking each one's type.
template <class Read>
void ForEachNamed(const Node& node, const char* name, int type, Read read)
{
    if (!name)
        return;
    for (const Value& value : node.Values()) {
        if (value.GetName() != name)
            continue;
        // A wrong type throws midway, so the output then holds just the values read before it.
        if (value.GetType() != type)
            throw EInvalidType(node, value, type, "LoadList");
        read(value);
    }
}

} // namespace

void Node::LoadList(const char* name, std::vector<int32_t>& out) const
{
    out.clear();
    // The count of all values is an upper bound for the matches, so push_back does not reallocate.
    out.reserve(values_.size());
    ForEachNamed(*this, name, TYPE_INT, [&](const Value& v) { out.push_back(v.Int()); });
}

void Node::LoadList(const char* name, std::vector<float>& out) const
{
    out.clear();
    out.reserve(values_.size());
    ForEachNamed(*this, name, TYPE_FLOAT, [&](const Value& v) { out.push_back(v.Float()); });
}

void Node::LoadList(const char* name, std::vector<string>& out) const
{
    out.clear();
    out.reserve(values_.size());
    ForEachNamed(*this, name, TYPE_STRING, [&](const Value& v) { out.push_back(v.String()); });
}

void Node::LoadList(const char* name, std::vector<bool>& out) const
{
    out.clear();
    // Rounds the room up to a multiple of 32 bits: 33 values give 64.
    out.reserve((values_.size() + 31) / 32 * 32);
    ForEachNamed(*this, name, TYPE_BOOL, [&](const Value& v) { out.push_back(v.Bool()); });
}

void Node::SaveList(const char* name, const string* items, int count, bool clear)
{
    if (clear)
        Clear();
    // A count of zero or less adds nothing, yet a requested clear has already happened.
    ReserveValues(count);
    for (int i = 0; i < count; ++i)
        AddString(string(name), items[i]);
}

void Node::SaveList(const char* name, const int32_t* items, int count, bool clear)
{
    if (clear)
        Clear();
    ReserveValues(count);
    for (int i = 0; i < count; ++i)
        AddInt(name, items[i]);
}

void Node::SaveList(const char* name, const float* items, int count, bool clear)
{
    if (clear)
        Clear();
    ReserveValues(count);
    for (int i = 0; i < count; ++i)
        AddFloat(name, items[i]);
}

void Node::SaveList(const char* name, const bool* items, int count, bool clear)
{
    if (clear)
        Clear();
    ReserveValues(count);
    for (int i = 0; i < count; ++i)
        AddBool(name, items[i]);
}

// std::vector<bool> packs its items, so it has no bool array to pass to the overload above.
void Node::SaveList(const char* name, const std::vector<bool>& items, bool clear)
{
    if (clear)
        Clear();
    ReserveValues(static_cast<int>(items.size()));
    for (bool item : items)
        AddBool(name, item);
}

// Appends to out without clearing it, and ignores names. GetString throws on a value of another
// type, so the node must hold strings only.
void GetStringValues(const Node& node, std::vector<string>& out)
{
    out.reserve(out.size() + static_cast<size_t>(node.ValueCount()));
    for (int i = 0; i < node.ValueCount(); ++i) {
        const string& text = node.GetString(i);
        if (!text.empty())
            out.push_back(text);
    }
}

} // namespace DXML
