#pragma once
// The glyph file of an eight-bit font written in the form its reader takes:
// the 256 widths, the 256 offsets into the glyph data, the data's length,
// the data (each glyph widths[c] x height coverage bytes, rows top first)
// and the border byte. Made by the tools that rasterise fonts.
//
//     xRender::xText::eFontHQ font;
//     font.height = 12;  /* widths, offsets, data, border */
//     xRender::xText::StoreGlyphsHQ(stream, font);
#include "render/render_api.h"

namespace xIo {
class eStream;
}

namespace xRender::xText {

class eFontHQ;

// Writes the font's glyph file; a glyph that lies outside the data is an
// error, before anything is written.
RENDER_API void StoreGlyphsHQ(xIo::eStream& stream, const eFontHQ& font);

}  // namespace xRender::xText
