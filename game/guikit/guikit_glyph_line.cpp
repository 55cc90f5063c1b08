// Character glyphs and composed lines: measuring and alignment.
#include "game/guikit/guikit_glyph_line.h"

#include <array>
#include <cctype>
#include <utility>

#include "game/guikit/guikit_font.h"
#include "game/guikit/internal/guikit_text_words.h"

namespace GUI::TaggedText {

Glyph::~Glyph() = default;

namespace {

// The glyphs by character code, the code as a signed byte plus 128.
std::array<std::unique_ptr<CharacterGlyhp>, 256>& Glyphs()
{
    static std::array<std::unique_ptr<CharacterGlyhp>, 256> table;
    return table;
}

CharacterGlyhp* GlyphOf(std::array<std::unique_ptr<CharacterGlyhp>, 256>& table, char character)
{
    std::unique_ptr<CharacterGlyhp>& entry = table[static_cast<size_t>(static_cast<signed char>(character) + 128)];
    if (!entry)
        entry = std::make_unique<CharacterGlyhp>(character);
    return entry.get();
}

}  // namespace

CharacterGlyhp* CharacterGlyhp::Get(char character) { return GlyphOf(Glyphs(), character); }

int CharacterGlyhp::GetWidth(GlyphContext& context)
{
    Font* font = context.FindStyle(context.position).font;
    return font ? font->CharWidth(character_) : 0;
}

int CharacterGlyhp::GetHeight(GlyphContext& context)
{
    Font* font = context.FindStyle(context.position).font;
    return font ? static_cast<int>(font->LineHeight()) : 0;
}

int CharacterGlyhp::GetBaseline(GlyphContext& context)
{
    Font* font = context.FindStyle(context.position).font;
    return font ? font->GetBaseline() : 0;
}

GlyphLine::GlyphLine(std::string_view text) { SetGlyphs(text); }

void GlyphLine::SetGlyphs(std::string_view text)
{
    auto& table = Glyphs();
    glyphs.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        glyphs[i] = GlyphOf(table, text[i]);
}

void GlyphLine::Remake(std::string_view text)
{
    SetGlyphs(text);
    indent = 0;
    x = 0;
    y = 0;
    alpha = 1.0f;
    position = 0;
    drawer_.reset();
    align_ = Align::Left;
    alignWidth_ = 0;
    width_ = kNotComputed;
    height_ = kNotComputed;
    baseline_ = kNotComputed;
    text_.clear();
    textKnown_ = false;
}

const string& GlyphLine::Text() const
{
    if (!textKnown_) {
        text_.reserve(glyphs.size());
        for (const Glyph* glyph : glyphs)
            if (const auto* character = dynamic_cast<const CharacterGlyhp*>(glyph))
                text_ += character->Character();
        textKnown_ = true;
    }
    return text_;
}

GlyphLine::~GlyphLine() = default;

void GlyphLine::Draw(GlyphContext& context)
{
    if (glyphs.empty())
        return;
    if (!drawer_) {
        switch (align_) {
        case Align::Left:
            drawer_ = std::make_unique<LeftAlignedDraw>(alignWidth_);
            break;
        case Align::Right:
            drawer_ = std::make_unique<RightAlignedDraw>(alignWidth_);
            break;
        case Align::Centre:
            drawer_ = std::make_unique<CentredAlignedDraw>(alignWidth_);
            break;
        case Align::Width:
            drawer_ = std::make_unique<WidthAlignedDraw>(alignWidth_);
            break;
        }
    }
    drawer_->Draw(*this, context);
}

int GlyphLine::GetWidth(GlyphContext& context)
{
    if (width_ == kNotComputed) {
        GlyphContext at = context;
        int width = 0;
        for (Glyph* glyph : glyphs) {
            width += Advance(*glyph, at);
            ++at.position;
        }
        width_ = width + indent;
    }
    return width_;
}

int GlyphLine::Advance(Glyph& glyph, GlyphContext& at) { return glyph.GetWidth(at) + at.FindStyle(at.position).kerning; }

int GlyphLine::Advance(char character, const GlyphContext::GlyphInfo& style)
{
    return (style.font ? style.font->CharWidth(character) : 0) + style.kerning;
}

int GlyphLine::GetHeight(GlyphContext& context)
{
    if (height_ == kNotComputed)
        height_ = glyphs.empty() ? 0 : glyphs.front()->GetHeight(context);
    return height_;
}

int GlyphLine::GetBaseline(GlyphContext& context)
{
    if (baseline_ == kNotComputed)
        baseline_ = glyphs.empty() ? 0 : glyphs.front()->GetBaseline(context);
    return baseline_;
}

void GlyphLine::SetAlign(const string& name, int lineWidth)
{
    const string upper = Internal::Upper(name);
    align_ = upper == "TAL_LEFT"     ? Align::Left
             : upper == "TAL_RIGHT"  ? Align::Right
             : upper == "TAL_CENTER" ? Align::Centre
                                     : Align::Width;
    alignWidth_ = static_cast<uint32_t>(lineWidth);
    drawer_.reset();
}

}  // namespace GUI::TaggedText
