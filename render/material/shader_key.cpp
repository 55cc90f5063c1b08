// The name of a shader variant and the profiles of a shader model.
#include <cstdio>

#include "base/text.h"
#include "io/name.h"
#include "render/material/internal/shader_cache.h"

namespace xRender::xInternal::xShaderCache {

// Any other version, such as 0 before start-up, gets the 2.0 profiles.
eProfile ProfileOf(xShader::eShaderVersion version)
{
    switch (version) {
    case 30:
        return {"vs_3_0", "ps_3_0", "3_0"};
    case 40:
        return {"vs_4_0", "ps_4_0", "4_0"};
    default:
        return {"vs_2_0", "ps_2_0", "2_0"};
    }
}

// For the file "simple_ps", entry "PS" and the defines HAZE, TEXCOORDS=1, FUNCTION=PS and
// PS_VERSION=30 the key is "simple_ps[ps]$haze$texcoords#1$function#ps$ps_version#30". The order
// of the defines is part of the key.
string VariantKey(const char* file, const char* entry, const xShader::eDefineItem* complete)
{
    string path(file ? file : "");
    for (char& c : path)
        if (c == '\\')
            c = '/';
    string key = xIo::GetItem(path, xIo::eItemTitle);
    key += '[';
    key += entry ? entry : "";
    key += ']';
    for (const xShader::eDefineItem* item = complete; item && (item->name || item->value); ++item) {
        if (item->name == nullptr || *item->name == '\0')
            continue;
        key += '$';
        key += item->name;
        if (item->value != nullptr && *item->value != '\0') {
            key += '#';
            key += item->value;
        }
    }
    // Load accepts lower-case keys without backslashes, so the finished key is brought into that
    // form, define values included.
    AsciiLower(&key);
    for (char& c : key)
        if (c == '\\')
            c = '/';
    return key;
}

}  // namespace xRender::xInternal::xShaderCache

namespace xRender::xShader {

void eParams::Add(const char* name, const char* value)
{
    // The last item is never filled, so the list stays ended by an empty one.
    if (count_ >= kItems - 1)
        return;
    items_[count_++] = {name, value};
}

void eParams::Add(const char* name, uint32_t value)
{
    if (valueCount_ >= kItems)
        return;
    // The item points into values_, so the list is valid only while this object lives.
    char* text = values_[valueCount_++];
    // Field values are at most 3 decimal digits (8-bit fields).
    std::snprintf(text, 4, "%u", value > 999 ? 999 : value);
    Add(name, text);
}

}  // namespace xRender::xShader
