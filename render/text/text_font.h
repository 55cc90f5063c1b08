#pragma once
// Bitmap fonts: every ".font" description under "/interface/font/" with the
// glyph file it names, loaded together on first use and looked up by size,
// family and style. A font draws one glyph at a time straight into the
// surface of a sprite.
//
//     const xRender::xText::eFont* font = xRender::xText::FindFont(12, "arial", 1);
//     if (font) font->DrawGlyph({0, 0}, 'A', xColors::WHITE, sprite, sprite->ClipRect());
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/point2.h"
#include "base/string.h"
#include "loombase/rect_allocator.h"
#include "loombase/resource.h"
#include "render/render_api.h"

namespace xRender {
class eSurfaceIterator;
}

namespace xRender::xSprite {
class eSprite;
}

namespace xRender::xText {

// The size a look-up of size 0 or less asks for; 8 at start.
RENDER_API extern int defaultFontSize;

class RENDER_API eFont : public eResource {
public:
    ~eFont() override;
    // The common keys "name", "size", "height" and "style"; "binary_data"
    // is the kinds' own.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Draws the character with its pen at pos, counted from the clip
    // rectangle's top-left corner, into texture 0's surface of the target,
    // touching only pixels inside the clip rectangle (which lies inside
    // that surface). Opens the surface and draws through DrawGlyphOpen.
    virtual void DrawGlyph(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, xSprite::eSprite* target,
                           const eRect& clip) const;
    // The same into a surface already held open, so that a whole text
    // opens its target once.
    virtual void DrawGlyphOpen(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, eSurfaceIterator& target,
                               const eRect& clip) const = 0;
    // Bit 0 bold, bit 1 italic; bit 2 marks the high-quality kind.
    virtual int GetStyle() const { return style; }
    // False when the description or its glyph file was refused.
    bool Valid() const { return valid_; }

    string fileName;
    string familyName;  // lower-cased
    uint8_t style = 0;
    uint8_t widths[256] = {};
    uint8_t height = 0;
    uint8_t size = 0;

protected:
    // The "binary_data" item: its glyph file read and given to ParseGlyphs;
    // the font refused with a warning naming file and reason when the file
    // is missing, "height" is not known yet, or ParseGlyphs refuses it. An
    // item naming the file the last one read at the same height gives that
    // one's answer again without reading or parsing.
    void LoadGlyphFile(xIo::xSdl::eReaderIterator& item);
    // The kind's reading of its glyph file: null when taken, else the reason
    // it is refused for.
    virtual const char* ParseGlyphs(const std::vector<uint8_t>& bytes) = 0;
    // Refuses the font with a warning naming its file.
    void Refuse(const char* why);

    bool valid_ = true;
    bool heightSet_ = false;

private:
    // The glyph file the last item read, the height it was parsed at and
    // what ParseGlyphs answered.
    string glyphFile_;
    uint8_t glyphHeight_ = 0;
    const char* glyphRefusal_ = nullptr;
    bool glyphParsed_ = false;
};

// One-bit glyphs: a set bit is the text colour, a clear bit leaves the pixel.
class RENDER_API eFontMono : public eFont {
public:
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void DrawGlyphOpen(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, eSurfaceIterator& target,
                       const eRect& clip) const override;

    const char* ParseGlyphs(const std::vector<uint8_t>& bytes) override;

    uint16_t offsets[256] = {};  // first 32-bit word of each glyph in the sheet
    uint16_t stride = 0;         // words in one row of the sheet
    std::vector<uint32_t> bits;  // stride x height words
};

// Eight-bit coverage glyphs blended with what the surface holds.
class RENDER_API eFontHQ : public eFont {
public:
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void DrawGlyphOpen(ePoint2Generic<int> pos, uint8_t ch, const eRGBAColor& color, eSurfaceIterator& target,
                       const eRect& clip) const override;
    int GetStyle() const override { return style | 4; }

    const char* ParseGlyphs(const std::vector<uint8_t>& bytes) override;

    uint32_t offsets[256] = {};  // byte offset of each glyph image in data
    std::vector<uint8_t> data;   // widths[c] x height coverage bytes per glyph
    uint8_t border = 0;          // pixels a glyph reaches left of and above the pen
};

// The font for the size (0 or less: the default), the family name (exact;
// empty: any) and the style; a size match beats a style match, which beats
// a name match. Null only when no font is loaded.
RENDER_API const eFont* FindFont(int size, const string& name, int style);

}  // namespace xRender::xText
