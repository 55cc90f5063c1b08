// The GUI's fonts: glyph cells in rows of a power-of-two sheet, a table of
// their pixel edges, and the rows that name them.
#include "tools/demo_data/demo_data_gui_fonts.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/code_page.h"
#include "platform/image_dds.h"
#include "tools/demo_data/internal/demo_data_bytes.h"
#include "tools/demo_data/internal/demo_data_glyphs.h"

namespace DemoData {
namespace {

// Empty columns between cells, so that no cell samples its neighbour.
constexpr int kGap = 1;
// The longest sheet side tried; glyphs that need more make RasteriseGuiFont throw.
constexpr int kLargestSide = 2048;

// The character of the glyph index: codes 32..255, then code 0.
unsigned long CharacterOf(int index)
{
    // The last index is the exception to the plain offset of 32 used below, where index 33 gives
    // code 65, the letter A.
    if (index == kGuiGlyphCount - 1)
        return 0;
    return static_cast<unsigned long>(xPlatform::AnsiToWide(char(index + 32)));
}

// Places the cells in rows of the width; false when they do not fit the height.
bool Place(const std::vector<int>& widths, int lineHeight, int width, int height, std::vector<GlyphCell>& cells)
{
    // Starts afresh on each call, so cells from a sheet that proved too small do not linger.
    cells.assign(widths.size(), GlyphCell{});
    int x = 0, y = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (x + widths[i] > width) {
            x = 0;
            y += lineHeight + kGap;
        }
        // A glyph wider than the sheet would not fit even on a fresh row, so it fails here too.
        if (y + lineHeight > height || widths[i] > width)
            return false;
        // Right and bottom are one past the cell's last pixel.
        cells[i] = GlyphCell{x, y, x + widths[i], y + lineHeight};
        x += widths[i] + kGap;
    }
    return true;
}

std::string Lower(std::string text)
{
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

// Renders every glyph first, since the sheet's size depends on all the widths, then finds a sheet
// and paints the glyphs into their cells.
GuiFont RasteriseGuiFont(const std::filesystem::path& faceFile, int pixels)
{
    // MakeGuiFonts checks the same range to name the layout's line; this check covers direct
    // calls.
    if (pixels < 4 || pixels > 64)
        throw std::runtime_error("a GUI font of " + std::to_string(pixels) + " px");
    const xInternal::FaceAtSize face(faceFile, pixels);
    GuiFont font;
    font.lineHeight = face.LineHeight();
    font.ascent = face.Ascent();
    std::vector<xInternal::FaceAtSize::Glyph> glyphs(kGuiGlyphCount);
    std::vector<int> widths(kGuiGlyphCount, 0);
    // Code 0 stays an empty cell.
    for (int i = 0; i + 1 < kGuiGlyphCount; ++i) {
        // A character the face cannot load keeps its index with a cell of no width, so the later
        // glyphs do not shift.
        glyphs[size_t(i)] = face.Render(CharacterOf(i));
        widths[size_t(i)] = glyphs[size_t(i)].width;
    }
    // The smallest square or 2:1 sheet of powers of two that holds them.
    bool placed = false;
    // Tries 64 x 32, 64 x 64, 128 x 64, 128 x 128 and so on up to 2048 x 2048. The inner test of
    // placed stops the square from replacing a half-height sheet that already fits.
    for (int side = 64; side <= kLargestSide && !placed; side *= 2)
        for (int height : {side / 2, side})
            if (!placed && Place(widths, font.lineHeight, side, height, font.cells)) {
                font.sheet.width = side;
                font.sheet.height = height;
                placed = true;
            }
    if (!placed)
        throw std::runtime_error("the glyphs of " + std::to_string(pixels) + " px fill no sheet");
    // The background is transparent white, not black, so that samples between a glyph's edge and
    // the background fade in alpha without darkening.
    font.sheet.pixels.assign(size_t(font.sheet.width) * size_t(font.sheet.height), 0x00FFFFFFu);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphCell& cell = font.cells[i];
        const int width = glyphs[i].width;
        for (int y = 0; y < font.lineHeight; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t alpha = glyphs[i].coverage[size_t(y) * size_t(width) + size_t(x)];
                // Coverage becomes the alpha of a white pixel: 128 gives 0x80FFFFFF. The cell's
                // corner shifts the glyph's own coordinates into the sheet.
                font.sheet.pixels[size_t(cell.top + y) * size_t(font.sheet.width) + size_t(cell.left + x)] =
                    alpha << 24 | 0x00FFFFFFu;
            }
    }
    return font;
}

std::string SheetDds(const Sheet& sheet)
{
    using namespace xPlatform::xImage;
    // Value-initialised, so the fields not set below are zero.
    eDdsHeader header{};
    header.size = sizeof header;
    header.flags = ddsdRequired;
    header.width = uint32_t(sheet.width);
    header.height = uint32_t(sheet.height);
    header.mipMapCount = 1;
    header.format.size = sizeof header.format;
    header.format.flags = ddpfRgb | ddpfAlphaPixels;
    header.format.rgbBitCount = 32;
    // The masks describe the 0xAARRGGBB form in which Sheet keeps its pixels, so they are written
    // without conversion.
    header.format.redMask = 0x00FF0000;
    header.format.greenMask = 0x0000FF00;
    header.format.blueMask = 0x000000FF;
    header.format.alphaMask = 0xFF000000;
    header.caps = ddsCapsTexture;
    std::string bytes;
    xInternal::Put32(bytes, ddsMagic);
    // The header goes out as it lies in memory, so the struct's layout is the file's layout.
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    for (uint32_t pixel : sheet.pixels)
        xInternal::Put32(bytes, pixel);
    return bytes;
}

// The cells carry no character code: a line's position is the glyph index, so the order of
// CharacterOf must be kept. Edges are in pixels of the sheet whose size TUVBASE gives.
std::string TuvText(const GuiFont& font)
{
    std::ostringstream out;
    out << "TUVTXT\nTUVCOUNT " << font.cells.size() << "\nTUVBASE " << font.sheet.width << ' ' << font.sheet.height
        << '\n';
    for (const GlyphCell& cell : font.cells)
        out << cell.left << ' ' << cell.top << ' ' << cell.right << ' ' << cell.bottom << '\n';
    return out.str();
}

std::vector<GuiResourceRow> MakeGuiFonts(const std::string& layout, const std::filesystem::path& faceFolder,
                                         const std::string& root, const FileSink& sink)
{
    std::vector<GuiResourceRow> rows;
    std::istringstream lines(layout);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, face;
        int pixels = 0;
        if (!(words >> name))
            continue;
        if (!(words >> face >> pixels) || pixels < 4 || pixels > 64)
            throw std::runtime_error("gui_fonts.txt(" + std::to_string(number) + "): cannot read \"" + line + "\"");
        const GuiFont font = RasteriseGuiFont(faceFolder / face, pixels);
        // The file name is lower-cased, while the row keeps the font's name as the layout writes
        // it.
        const std::string file = "fonts/" + Lower(name);
        sink(root + file + ".dds", SheetDds(font.sheet));
        sink(root + file + ".tuv", TuvText(font));
        // The row's paths leave out the root that the sink's names carry, so they are relative to
        // the GUI's root folder.
        rows.push_back(GuiResourceRow{name, file + ".dds", file + ".tuv", font.ascent});
    }
    return rows;
}

std::string GuiResourceXml(const std::string& tag, const std::vector<GuiResourceRow>& rows, bool baselines)
{
    std::ostringstream out;
    out << "<" << tag << ">\n";
    for (const GuiResourceRow& row : rows) {
        out << "  <row><s_name>" << row.name << "</s_name><s_tex_file>" << row.texFile << "</s_tex_file><s_tuv_file>"
            << row.tuvFile << "</s_tuv_file>";
        // The baseline is the font's ascent in pixels; texture rows have no use for it and omit
        // the element.
        if (baselines)
            out << "<f_baseline>" << row.baseline << "</f_baseline>";
        out << "</row>\n";
    }
    out << "</" << tag << ">\n";
    return out.str();
}

}  // namespace DemoData
