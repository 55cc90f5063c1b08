#pragma once
// FreeType's face at a pixel size and one character's glyph in a box of its
// advance and the face's line: the coverage on the pen's line, what lies
// outside the box cut off. Shared by the render's and the GUI's fonts.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <vector>

namespace DemoData::xInternal {

class FaceAtSize {
public:
    // Opens the face and sets the size; throws naming what failed.
    FaceAtSize(const std::filesystem::path& file, int pixels);
    ~FaceAtSize();
    FaceAtSize(const FaceAtSize&) = delete;
    FaceAtSize& operator=(const FaceAtSize&) = delete;

    int Ascent() const { return ascent_; }
    // Ascent plus descent, at most 255.
    int LineHeight() const { return lineHeight_; }

    struct Glyph {
        int width = 0;                  // the advance, 1..255; 0 when the face has no glyph
        std::vector<uint8_t> coverage;  // width x LineHeight(), rows top to bottom
    };
    // The glyph of the Unicode character.
    Glyph Render(unsigned long code) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int ascent_ = 0;
    int lineHeight_ = 0;
};

}  // namespace DemoData::xInternal
