#pragma once
// A bitmap font: a texture holding the glyphs of the 8-bit codes 32 to 255
// and a glyph table (a plain resource of the same name) saying where each
// lies; widths measured through a cache, one line drawn in one batch.
//
//     GUI::Font* font = GUI::GetFontsManager().GetFont("int00b");
//     int width = font->TextWidth(text.c_str(), static_cast<int>(text.size()), 1, false);
//     font->DrawText({10, 20}, text, white, 1, -1, false, GUI::FONT_UNDERLINE);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

class RenderInterface;
class TextureInterface;
struct PlainResource;
struct TextureResourceRecord;

enum FontFlags : int { FONT_UNDERLINE = 1, FONT_STRIKE = 2 };

// A queued glyph: where it is drawn and which part of the texture it shows.
struct GlyphQuad {
    Quad position;
    Quad uv;
};

// Draws the count glyphs from first as one batch over the bounds.
GAME_API void DrawGlyphQuads(RenderInterface& render, TextureInterface* texture, const Color& color,
                             const Quad& bounds, const GlyphQuad* first, size_t count);
// Draws the queue as one batch over the bounds and empties it (keeping its storage).
GAME_API void FlushGlyphQuads(RenderInterface& render, TextureInterface* texture, const Color& color,
                              const Quad& bounds, std::vector<GlyphQuad>& queue);

class GAME_API Font {
public:
    // The font over the texture resource of the (upper-case) name; a
    // missing resource is logged and asserted, a missing glyph table logged.
    Font(const string& name, float baseline);
    // A font without resources, measuring every text 0 (the stand-in for unknown names).
    static Font* MakeEmpty();

    // The glyph index of the 8-bit code: u - 32 for 33-255, 0 for 1-32, 224 for 0.
    static int GlyphIndex(unsigned char code);
    int CharWidth(char c);
    // The width of the run with the spacing after every character; masked,
    // every character measures as '*'; a length below 1 gives 0.
    int TextWidth(const char* text, int length, int spacing, bool masked);
    int TextWidth(string::const_iterator first, string::const_iterator last, int spacing, bool masked);
    // The widest capital 'A' to 'Y', cached.
    int MaxCapitalWidth();
    uint32_t LineHeight() const { return lineHeight_; }
    int GetBaseline() const { return static_cast<int>(baseline_); }
    const string& GetName() const { return name_; }
    // The glyph table, null without a resource entry.
    const PlainResource* GetGlyphTable() const;
    // True exactly when this call bound the texture.
    bool EnsureTexture();
    // One line at the position; a space width of -1 uses the space glyph.
    // False without a glyph table; true at once for "".
    bool DrawText(const Point& position, const string& text, const Color& color, int spacing, int spaceWidth,
                  bool masked, int flags);
    // The bound texture, null before EnsureTexture binds one.
    TextureInterface* GetTexture() const { return texture_; }
    // The glyph table's entry of the index (texture coordinates), all zero past the table.
    Quad Glyph(int index) const;
    int GlyphHeight(int index) const;

private:
    Font() = default;
    int Advance(int index) const;

    string name_;
    const TextureResourceRecord* resourceEntry_ = nullptr;
    TextureInterface* texture_ = nullptr;
    float baseline_ = 0.0f;
    uint32_t lineHeight_ = 0;
    int maxCapitalWidth_ = -1;
    std::vector<int32_t> widthCache_ = std::vector<int32_t>(1024, -1);
    // The width of each 8-bit code, filled from the cache on the first
    // measured run: a run is then one table sum.
    std::vector<int32_t> codeWidths_;
    std::vector<GlyphQuad> queue_;
};

}  // namespace GUI
