// A face at one size and its glyphs in boxes of the pen's line.
#include "tools/demo_data/internal/demo_data_glyphs.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace DemoData::xInternal {

// Opens a face at one pixel size and renders single characters into boxes as wide as the pen's
// advance and as high as the line. The constructor fixes the ascent and line height that Render
// places each bitmap by. A constructor that throws gets no destructor call, so each failure here
// first releases what was already opened, face before library.
FaceAtSize::FaceAtSize(const std::filesystem::path& file, int pixels)
{
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error("FreeType cannot open the face " + file.string());
    }
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels)) != 0) {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw std::runtime_error("the face has no size " + std::to_string(pixels));
    }
    // FreeType's metrics are in 64ths of a pixel and the descender is normally negative: an
    // ascender of 640 and a descender of -128 give an ascent of 10 and a height of 12.
    ascent_ = int(face_->size->metrics.ascender >> 6);
    lineHeight_ = std::min(255, int((face_->size->metrics.ascender - face_->size->metrics.descender) >> 6));
}

FaceAtSize::~FaceAtSize()
{
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

FaceAtSize::Glyph FaceAtSize::Render(unsigned long code) const
{
    Glyph glyph;
    // A character that cannot be loaded returns the glyph as constructed, which callers tell by
    // its zero width.
    if (FT_Load_Char(face_, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        return glyph;
    const FT_GlyphSlot g = face_->glyph;
    // Rounds the advance to the nearest pixel: 416 / 64 is 6.5 and gives 7.
    glyph.width = std::clamp(int((g->advance.x + 32) >> 6), 1, 255);
    glyph.coverage.assign(size_t(glyph.width) * size_t(lineHeight_), 0);
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
        for (unsigned col = 0; col < g->bitmap.width; ++col) {
            // Moves the bitmap from FreeType's baseline origin to the box's top left corner. Ink
            // left of the pen, past the advance or outside the line is cut off by the test below.
            const int x = g->bitmap_left + int(col), y = ascent_ - g->bitmap_top + int(row);
            if (x >= 0 && x < glyph.width && y >= 0 && y < lineHeight_)
                glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] =
                    g->bitmap.buffer[size_t(row) * size_t(std::abs(g->bitmap.pitch)) + col];
        }
    return glyph;
}

}  // namespace DemoData::xInternal
