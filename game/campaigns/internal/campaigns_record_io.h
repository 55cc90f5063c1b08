#pragma once
// What the campaign records' loaders and writers share: texts interned into
// the record's pool and entries appended to its fixed lists, a break of
// either limit reported and thrown as the loader's XML exception (the file
// is refused, nothing is written past a list), and references written back
// as string values.
#include <string_view>

#include "game/campaigns/campaigns_char_pool.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace Campaigns::RecordIo {

// The pooled copy of the text; a full pool throws its overflow text.
inline StdLib::RefString Intern(CharPool& pool, std::string_view text)
{
    const StdLib::RefString ref = pool.Intern(text);
    if (ref.IsEmpty() && !text.empty())
        throw DXML::DXMLException(pool.OverflowText(text.size()));
    return ref;
}

// Appends the entry; a full list throws its overflow text.
template <class T, size_t N>
void Append(Game::StackArray<T, N>& list, const T& entry)
{
    if (!list.TryPushBack(entry))
        throw DXML::DXMLException(Game::StackArrayOverflowText(N, list.size() + 1));
}

// Appends a fresh entry built in its slot and answers it; a full list
// throws its overflow text.
template <class T, size_t N>
T& AppendNew(Game::StackArray<T, N>& list)
{
    if (!list.TryEmplaceBack(Game::kStackArrayWhere))
        throw DXML::DXMLException(Game::StackArrayOverflowText(N, list.size() + 1));
    return list.back();
}

// Every string value of the node, in order, interned and appended.
template <size_t N>
void AppendStrings(const DXML::Node& node, CharPool& pool, Game::StackArray<StdLib::RefString, N>& list)
{
    for (int i = 0; i < node.ValueCount(); ++i)
        if (node.GetValueType(i) == DXML::TYPE_STRING)
            Append(list, Intern(pool, node.GetString(i)));
}

// The characters of a reference, empty for an empty one.
inline string Text(const StdLib::RefString& ref) { return ref.IsEmpty() || !ref.str ? string() : ref.ToStringSlow(); }

// Sets the named string value, replacing one of the name or appending it.
inline void SetString(DXML::Node& node, const char* name, const StdLib::RefString& ref)
{
    DXML::Value value;
    value.SetName(name);
    value.SetString(Text(ref));
    node.SetValue(value);
}

// The pooled copy of the text with its ASCII letters upper-cased, byte by
// byte whatever the locale; a full pool throws its overflow text.
inline StdLib::RefString InternUpper(CharPool& pool, std::string_view text)
{
    // A text the pool cannot hold overflows as it is.
    char upper[CharPool::kSize];
    if (text.size() >= sizeof upper)
        return Intern(pool, text);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        upper[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return Intern(pool, std::string_view(upper, text.size()));
}

// Sets the named value of one kind, replacing one of the name or appending it.
template <class Setter>
void SetTyped(DXML::Node& node, const char* name, Setter set)
{
    DXML::Value value;
    value.SetName(name);
    set(value);
    node.SetValue(value);
}

} // namespace Campaigns::RecordIo
