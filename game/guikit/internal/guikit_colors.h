#pragma once
// A colour property's text as a colour: a name of the colour table, else a
// hexadecimal ARGB literal (names cannot resolve without a table).
#include <cstdint>

#include "base/string.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI::Internal {

inline uint32_t ResolveColor(const string& text)
{
    const int32_t value = Dwcolors::ColorTable::Exists() ? Dwcolors::ColorTable::Instance().GetColor(text)
                                                         : Dwcolors::ColorTable::ParseColor(text);
    return static_cast<uint32_t>(value);
}

inline Color Unpacked(uint32_t argb)
{
    return Color{static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                 static_cast<uint8_t>(argb)};
}

}  // namespace GUI::Internal
