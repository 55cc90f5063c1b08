#pragma once
// The render's fonts from their text layout ("fonts.txt"): each a size of
// a TrueType face rasterised by FreeType into the render's eight-bit glyph
// form, its description and glyph file under "/interface/font/".
//
//     demo_sans_10 10        # file title, pixel size
#include <filesystem>
#include <string>

#include "tools/demo_data/demo_data_models.h"

namespace DemoData {

// The family name the fonts carry (renamed, as the face's licence asks of
// modified fonts).
extern const char* const kFontFamily;

// Makes every font of the layout from the face file; a face FreeType
// cannot open, or a line it cannot read, throws naming it.
void MakeFonts(const std::string& layout, const std::filesystem::path& face, const FileSink& sink);

}  // namespace DemoData
