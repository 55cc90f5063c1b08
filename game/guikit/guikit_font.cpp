// Fonts: glyph metrics and the width cache.
#include "game/guikit/guikit_font.h"

#include <algorithm>

#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_pixel_math.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Measures text from a glyph table whose quads hold texture coordinates. Construction ties the
// font to its texture resource and takes the tallest glyph as the line height. Later a character
// code becomes a glyph index and the index a pixel advance, which is cached so that the width of a
// run is a plain sum. Without a glyph table every advance is 0.
Font::Font(const string& name, float baseline) : name_(name), baseline_(baseline)
{
    resourceEntry_ = TextureResourceManager::Instance().FindResource(name_);
    if (!resourceEntry_) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Resource not exists: " << name_);
        AssertEx(false, "Resource not exists.\r\nSee log for details");
        return;
    }
    const PlainResource* table = GetGlyphTable();
    if (!table) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot get plain resource for " << name_);
        return;
    }
    for (size_t i = 0; i < table->frames.size(); ++i)
        lineHeight_ = std::max(lineHeight_, static_cast<uint32_t>(GlyphHeight(static_cast<int>(i))));
}

// Allocated with new because the default constructor is private; the caller takes ownership of the
// pointer.
Font* Font::MakeEmpty() { return new Font(); }

// 'A' (65) gives 33. Results stay between 0 and 224, within the 1024 entries of the width cache.
int Font::GlyphIndex(unsigned char code) { return code == 0 ? 224 : code <= 32 ? 0 : code - 32; }

const PlainResource* Font::GetGlyphTable() const { return resourceEntry_ ? resourceEntry_->resource : nullptr; }

Quad Font::Glyph(int index) const
{
    const PlainResource* table = GetGlyphTable();
    if (!table || index < 0 || index >= static_cast<int>(table->frames.size()))
        return Quad{};
    return table->frames[static_cast<size_t>(index)];
}

int Font::Advance(int index) const
{
    const PlainResource* table = GetGlyphTable();
    const Quad glyph = Glyph(index);
    // p0 and p3 are opposite corners in texture coordinates: a glyph from 0.25 to 0.28125 in a
    // table 256 wide advances 8 pixels.
    return table ? Internal::TruncatePixels((glyph.p3.x - glyph.p0.x) * table->width) : 0;
}

int Font::GlyphHeight(int index) const
{
    const PlainResource* table = GetGlyphTable();
    const Quad glyph = Glyph(index);
    return table ? Internal::TruncatePixels((glyph.p3.y - glyph.p0.y) * table->height) : 0;
}

int Font::CharWidth(char c)
{
    const int index = GlyphIndex(static_cast<unsigned char>(c));
    int32_t& cached = widthCache_[static_cast<size_t>(index)];
    if (cached < 0)
        cached = Advance(index);
    return cached;
}

int Font::TextWidth(const char* text, int length, int spacing, bool masked)
{
    if (length < 1)
        return 0;
    if (masked)
        return (CharWidth('*') + spacing) * length;
    if (codeWidths_.empty()) {
        codeWidths_.resize(256);
        for (int c = 0; c < 256; ++c)
            codeWidths_[static_cast<size_t>(c)] = CharWidth(static_cast<char>(c));
    }
    const int32_t* widths = codeWidths_.data();
    int width = 0;
    // Indexed through unsigned char, since a code above 127 in a signed char would point before
    // the table.
    for (int i = 0; i < length; ++i)
        width += widths[static_cast<unsigned char>(text[i])];
    // The last character is followed by spacing too: widths 5 and 7 with spacing 1 give 14.
    return width + spacing * length;
}

int Font::TextWidth(string::const_iterator first, string::const_iterator last, int spacing, bool masked)
{
    // An empty range is answered here because &*first would dereference the end iterator.
    return first < last ? TextWidth(&*first, static_cast<int>(last - first), spacing, masked) : 0;
}

int Font::MaxCapitalWidth()
{
    if (maxCapitalWidth_ < 0) {
        // Replacing the -1 marker with 0 first means a font without glyphs is not measured again.
        maxCapitalWidth_ = 0;
        for (char c = 'A'; c <= 'Y'; ++c)
            maxCapitalWidth_ = std::max(maxCapitalWidth_, CharWidth(c));
    }
    return maxCapitalWidth_;
}

}  // namespace GUI
