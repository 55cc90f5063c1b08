// Each Windows-1252 character rendered at the size with FreeType's
// anti-aliased rasteriser, placed on the pen's line in a box of the
// glyph's advance and the face's line height.
#include "tools/demo_data/demo_data_fonts.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "io/buffer_stream.h"
#include "io/sdl_writer.h"
#include "platform/code_page.h"
#include "render/text/text_font.h"
#include "render/text/text_font_store.h"
#include "tools/demo_data/internal/demo_data_glyphs.h"

namespace DemoData {

// Makes a glyph file and a description for each line of the font layout. MakeFonts checks the
// line, Rasterise fills the font's fields from a FaceAtSize, and the engine's writers store the
// result in memory streams that Bytes turns into strings for the sink. The glyph file's path is
// written into the description, so the two names must change together.
const char* const kFontFamily = "demo sans";

namespace {

std::string Bytes(xIo::eMemoryStream& out)
{
    std::string bytes(size_t(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    return bytes;
}

// The glyphs of one size into the font's fields.
void Rasterise(const std::filesystem::path& faceFile, int pixels, xRender::xText::eFontHQ& font)
{
    const xInternal::FaceAtSize face(faceFile, pixels);
    const int height = face.LineHeight();
    // Both casts fit a byte: MakeFonts allows sizes of 4 to 64, and FaceAtSize caps the line
    // height at 255.
    font.size = uint8_t(pixels);
    font.height = uint8_t(height);
    font.border = 0;
    for (int c = 0; c < 256; ++c) {
        // Set for skipped characters too, which keep width 0. A glyph takes width times height
        // bytes from its offset, so one 6 wide at height 12 moves the next offset on by 72.
        font.offsets[c] = uint32_t(font.data.size());
        font.widths[c] = 0;
        // The control characters have no glyph.
        const wchar_t code = xPlatform::AnsiToWide(char(c));
        // From 0x7F to 0x9F only codes that map to a control character are skipped: 0x80 is the
        // euro sign, U+20AC, in Windows-1252 and gets drawn.
        if (c < 32 || (c >= 0x7F && c < 0xA0 && code < 0xA0))
            continue;
        const xInternal::FaceAtSize::Glyph glyph = face.Render(FT_ULong(code));
        // Render makes every loaded glyph at least one pixel wide, so zero means the face could
        // not load it.
        if (glyph.width == 0)
            continue;
        font.widths[c] = uint8_t(glyph.width);
        font.data.insert(font.data.end(), glyph.coverage.begin(), glyph.coverage.end());
    }
}

}  // namespace

void MakeFonts(const std::string& layout, const std::filesystem::path& faceFile, const FileSink& sink)
{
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
        Rasterise(faceFile, pixels, font);
        const std::string glyphs = "/interface/font/" + title + ".bin";
        xIo::eMemoryStream bin;
        xRender::xText::StoreGlyphsHQ(bin, font);
        // The description keeps the leading slash of a resource path, while the sink takes the
        // name without it.
        sink(glyphs.substr(1), Bytes(bin));
        xIo::eMemoryStream text;
        {
            // The inner scope destroys the block and then the writer before the text is read back
            // below.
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
