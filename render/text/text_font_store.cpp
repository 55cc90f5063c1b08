// The eight-bit glyph file, little-endian, as eFontHQ::LoadIt reads it.
#include "render/text/text_font_store.h"

#include <cstdint>

#include "base/debug.h"
#include "io/stream.h"
#include "render/text/text_font.h"

namespace xRender::xText {
namespace {

// Each glyph must pass the same bounds test as in eFontHQ::ParseGlyphs, and the parts then go out
// in the order it reads them.
constexpr xDebug::eWhere kOutside{"text_font_store", 20};

}  // namespace

void StoreGlyphsHQ(xIo::eStream& stream, const eFontHQ& font)
{
    for (int c = 0; c < 256; ++c)
        if (size_t(font.offsets[c]) + size_t(font.widths[c]) * font.height > font.data.size())
            xDebug::Error(kOutside, "font: a glyph outside its glyph data");
    // The height is not written; the reader takes it from the font's description.
    stream.Write(font.widths, 256);
    for (const uint32_t offset : font.offsets)
        stream << offset;
    stream << uint32_t(font.data.size());
    if (!font.data.empty())
        stream.Write(font.data.data(), int(font.data.size()));
    stream << font.border;
}

}  // namespace xRender::xText
