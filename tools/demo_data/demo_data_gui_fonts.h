#pragma once
// The GUI's bitmap fonts from a TrueType face: the 224 glyphs of the
// Windows-1252 codes 32 to 255 and an empty glyph for code 0, each cell as
// wide as its glyph's advance and as high as the face's line, packed in rows
// into a power-of-two sheet (so the GUI's truncated metrics give the pixel
// sizes back exactly). The sheet is white with the coverage as alpha; the
// table lists the cells in glyph order (codes 32..255, then code 0).
//
//     DemoData::GuiFont font = DemoData::RasteriseGuiFont("/usr/share/.../DejaVuSans.ttf", 13);
//     sink("interface/trellis/fonts/int00b.dds", DemoData::SheetDds(font.sheet));
//     sink("interface/trellis/fonts/int00b.tuv", DemoData::TuvText(font));
//
// The layout ("gui_fonts.txt") names each font, its face file in the face
// folder and its pixel size:
//
//     INT00B   DejaVuSans.ttf        13
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/demo_data/demo_data_models.h"

namespace DemoData {

// 32-bit pixels, A8R8G8B8, rows top to bottom.
struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// A cell of the sheet in pixels: left, top and the edges after it.
struct GlyphCell {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct GuiFont {
    Sheet sheet;
    std::vector<GlyphCell> cells;  // 225: codes 32..255, then code 0
    int lineHeight = 0;
    int ascent = 0;  // the baseline below the cell's top
};

// The cells of the glyph index (the GUI's: code - 32, 224 for code 0).
constexpr int kGuiGlyphCount = 225;

// Rasterises the face at the size; a face FreeType cannot open, or a size
// outside 4..64, throws naming it.
GuiFont RasteriseGuiFont(const std::filesystem::path& face, int pixels);
// The sheet as an uncompressed A8R8G8B8 DDS file.
std::string SheetDds(const Sheet& sheet);
// The glyph table: "TUVTXT", "TUVCOUNT" n, "TUVBASE" width height, then
// one line of left, top, right and bottom per cell.
std::string TuvText(const GuiFont& font);

// A row of the GUI's resource files ("fonts.xml", "textures.xml"): the
// name, the texture and table files below the GUI's root folder, and the
// baseline (the ascent, from a cell's top).
struct GuiResourceRow {
    std::string name;
    std::string texFile;
    std::string tuvFile;
    int baseline = 0;
};

// Every font of the layout into the sink as "<root>fonts/<name>.dds" and
// ".tuv" (lower-case names; root like "interface/trellis/"), answering
// their rows; a line it cannot read throws naming it.
std::vector<GuiResourceRow> MakeGuiFonts(const std::string& layout, const std::filesystem::path& faceFolder,
                                         const std::string& root, const FileSink& sink);
// The resource file of the rows: "<tag>" holding one "<row>" each with its
// string values "name", "tex_file", "tuv_file" (and with baselines the
// float "baseline").
std::string GuiResourceXml(const std::string& tag, const std::vector<GuiResourceRow>& rows, bool baselines);

}  // namespace DemoData
