/*
 * Ties each type code to its name prefix, display name and component names, and finds the code
 * again from an element's name. One table, indexed by type code, serves both directions.
 */
#include <cstring>

#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_value_types.h"

namespace DXML {
namespace {

// Rows must keep the order of the type codes, and each length must equal that of its prefix. No
// prefix begins another ("i_" and "ip2_" part at the second byte), so the search order does not
// affect the match.
constexpr ValueParsingData table[__TYPE_COUNT] = {
    {"i_", 2, "int", 0, {}},
    {"f_", 2, "float", 0, {}},
    {"s_", 2, "string", 0, {}},
    {"b_", 2, "bool", 0, {}},
    {nullptr, 0, "Node", 0, {}},
    {"ip2_", 4, "IPoint2", 2, {{"x", false}, {"y", false}}},
    {"p2_", 3, "Point2", 2, {{"x", true}, {"y", true}}},
    {"p3_", 3, "Point3", 3, {{"x", true}, {"y", true}, {"z", true}}},
    {"c_", 2, "Color", 4, {{"r", false}, {"g", false}, {"b", false}, {"a", false}}},
    {"a_", 2, "ByteArray", 0, {}},
    {"sz_", 3, "Size", 2, {{"w", false}, {"h", false}}},
    {"r_", 2, "Rect", 4, {{"x", false}, {"y", false}, {"w", false}, {"h", false}}},
};

} // namespace

const ValueParsingData* GetValueParsingData(int type)
{
    const int t = type;
    Assert(t >= 0 && t < __TYPE_COUNT);
    if (t < 0 || t >= __TYPE_COUNT)
        return nullptr;
    return &table[t];
}

const char* GetValueTypeName(int type)
{
    if (type == TYPE_UNDEFINED)
        return "<undefined>";
    // As unsigned, a negative code becomes a huge number, so one compare rejects both ends.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(__TYPE_COUNT))
        return "<invalid type>";
    return table[type].typeName;
}

int GetTypeFromPrefix(const char* text, int length)
{
    if (!text || length < 1)
        return TYPE_NODE;
    for (int code = 0; code < __TYPE_COUNT; ++code) {
        const ValueParsingData& row = table[code];
        // The first byte first: most rows differ there.
        if (row.prefix && row.prefixLength <= length && row.prefix[0] == text[0] &&
            std::memcmp(text, row.prefix, row.prefixLength) == 0)
            return code;
    }
    return TYPE_NODE;
}

int GetTypeFromPrefix(const string& text)
{
    return GetTypeFromPrefix(text.data(), static_cast<int>(text.size()));
}

// "i_hp" gives TYPE_INT and "hp"; "unit" has no known prefix and stays whole as TYPE_NODE.
void SplitTypedName(const string& typedName, int& type, string& name)
{
    type = GetTypeFromPrefix(typedName);
    if (type == TYPE_NODE)
        name = typedName;
    else
        name = typedName.substr(static_cast<size_t>(table[type].prefixLength));
}

} // namespace DXML
