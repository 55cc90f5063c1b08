// Each Windows-1252 character rendered at the size with FreeType's
// anti-aliased rasteriser, placed on the pen's line in a box of the
// glyph's advance and the face's line height.
#include "tools/demo_data/demo_data_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "io/buffer_stream.h"
#include "io/sdl_writer.h"
#include "platform/code_page.h"
#include "render/text/text_font.h"
#include "render/text/text_font_store.h"

namespace DemoData {

const char* const kFontFamily = "demo sans";

namespace {

std::string Bytes(xIo::eMemoryStream& out)
{
    std::string bytes(size_t(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    return bytes;
}

struct Library {
    Library()
    {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("FreeType does not start");
    }
    ~Library() { FT_Done_FreeType(library); }
    FT_Library library = nullptr;
};

struct Face {
    Face(FT_Library library, const std::filesystem::path& file)
    {
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            throw std::runtime_error("FreeType cannot open the face " + file.string());
    }
    ~Face() { FT_Done_Face(face); }
    FT_Face face = nullptr;
};

// The glyphs of one size into the font's fields.
void Rasterise(FT_Face face, int pixels, xRender::xText::eFontHQ& font)
{
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) != 0)
        throw std::runtime_error("the face has no size " + std::to_string(pixels));
    const int ascent = int(face->size->metrics.ascender >> 6);
    const int height = std::min(255, int((face->size->metrics.ascender - face->size->metrics.descender) >> 6));
    font.size = uint8_t(pixels);
    font.height = uint8_t(height);
    font.border = 0;
    for (int c = 0; c < 256; ++c) {
        font.offsets[c] = uint32_t(font.data.size());
        font.widths[c] = 0;
        // The control characters have no glyph.
        const wchar_t code = xPlatform::AnsiToWide(char(c));
        if (c < 32 || (c >= 0x7F && c < 0xA0 && code < 0xA0))
            continue;
        if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            continue;
        const FT_GlyphSlot g = face->glyph;
        const int width = std::clamp(int((g->advance.x + 32) >> 6), 1, 255);
        font.widths[c] = uint8_t(width);
        std::vector<uint8_t> box(size_t(width) * size_t(height), 0);
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const int x = g->bitmap_left + int(col), y = ascent - g->bitmap_top + int(row);
                if (x >= 0 && x < width && y >= 0 && y < height)
                    box[size_t(y) * size_t(width) + size_t(x)] =
                        g->bitmap.buffer[size_t(row) * size_t(std::abs(g->bitmap.pitch)) + col];
            }
        font.data.insert(font.data.end(), box.begin(), box.end());
    }
}

}  // namespace

void MakeFonts(const std::string& layout, const std::filesystem::path& faceFile, const FileSink& sink)
{
    const Library library;
    const Face face(library.library, faceFile);
    std::istringstream lines(layout);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string title;
        int pixels = 0;
        if (!(words >> title))
            continue;
        if (!(words >> pixels) || pixels < 4 || pixels > 64)
            throw std::runtime_error("fonts.txt(" + std::to_string(number) + "): cannot read \"" + line + "\"");
        xRender::xText::eFontHQ font;
        Rasterise(face.face, pixels, font);
        const std::string glyphs = "/interface/font/" + title + ".bin";
        xIo::eMemoryStream bin;
        xRender::xText::StoreGlyphsHQ(bin, font);
        sink(glyphs.substr(1), Bytes(bin));
        xIo::eMemoryStream text;
        {
            xIo::xSdl::eWriter writer(&text);
            xIo::xSdl::eWriter::eBlock block(writer, "font_hq");
            writer["name"] << kFontFamily;
            writer["size"] << pixels;
            writer["height"] << int(font.height);
            writer["style"] << 0;
            writer["binary_data"] << glyphs;
        }
        sink("interface/font/" + title + ".font", Bytes(text));
    }
}

}  // namespace DemoData
