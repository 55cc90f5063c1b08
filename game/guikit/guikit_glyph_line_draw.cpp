// Drawing a composed line: one batch per run of glyphs sharing a texture
// and a colour, aligned by the line's drawer.
#include <algorithm>
#include <climits>
#include <cmath>

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_glyph_line.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/internal/guikit_pixel_math.h"

namespace GUI::TaggedText {
namespace {

constexpr size_t kReserved = 100;

bool IsBlank(const Glyph* glyph)
{
    const auto* character = dynamic_cast<const CharacterGlyhp*>(glyph);
    return character && character->Character() == ' ';
}

// The colour with its alpha byte scaled by the line's opacity.
Color Faded(Color colour, float alpha)
{
    const float scaled = static_cast<float>(colour.alpha) * std::clamp(alpha, 0.0f, 1.0f);
    colour.alpha = static_cast<uint8_t>(scaled);
    return colour;
}

bool SameColour(const Color& a, const Color& b) { return a.Packed() == b.Packed(); }

}  // namespace

GlyphLine::AlignedDraw::AlignedDraw(uint32_t lineWidth) : lineWidth_(lineWidth)
{
    scratch_.reserve(kReserved);
    scratchText_.reserve(kReserved);
    quads_.reserve(kReserved);
}

GlyphLine::AlignedDraw::~AlignedDraw() = default;

bool GlyphLine::AlignedDraw::TrimmedGlyphs(GlyphLine& line, GlyphContext& context)
{
    size_t begin = 0, end = line.glyphs.size();
    while (begin < end && IsBlank(line.glyphs[begin]))
        ++begin;
    while (end > begin && IsBlank(line.glyphs[end - 1]))
        --end;
    scratch_.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(begin),
                    line.glyphs.begin() + static_cast<std::ptrdiff_t>(end));
    leadingBlanks_ = static_cast<int32_t>(begin);
    trimmedWidth_ = 0;
    GlyphContext at = context;
    for (size_t i = 0; i < line.glyphs.size(); ++i, ++at.position)
        if (i < begin || i >= end)
            trimmedWidth_ += line.glyphs[i]->GetWidth(at);
    return !scratch_.empty();
}

void GlyphLine::AlignedDraw::DrawGlyphs(GlyphLine& line, GlyphContext& context, float pen, float gap)
{
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    GlyphContext at = context;
    at.position += leadingBlanks_;
    const int baseline = line.GetBaseline(context);
    quads_.clear();
    Font* batchFont = nullptr;
    Color batchColour{255, 255, 255, 255};
    float minX = static_cast<float>(INT_MAX), minY = static_cast<float>(INT_MAX);
    float maxX = static_cast<float>(INT_MIN), maxY = static_cast<float>(INT_MIN);
    auto flush = [&] {
        FlushGlyphQuads(render, batchFont->GetTexture(), batchColour, Internal::BoxQuad(minX, minY, maxX, maxY),
                        quads_);
        minX = minY = static_cast<float>(INT_MAX);
        maxX = maxY = static_cast<float>(INT_MIN);
    };
    for (size_t i = 0; i < scratch_.size(); ++i, ++at.position) {
        Glyph* glyph = scratch_[i];
        const GlyphContext::GlyphInfo style = at.FindStyle(at.position);
        // A position outside the block's styles has no font: nothing to draw.
        if (!style.font)
            continue;
        const Color colour = Faded(style.colour, line.alpha);
        if (batchFont && (style.font->GetTexture() != batchFont->GetTexture() || !SameColour(colour, batchColour)))
            flush();
        batchFont = style.font;
        batchColour = colour;
        // A character measures in the style just looked up.
        const auto* character = dynamic_cast<const CharacterGlyhp*>(glyph);
        float advance = static_cast<float>(character ? style.font->CharWidth(character->Character()) : glyph->GetWidth(at));
        if (i > 0 && gap != 0.0f && character && character->Character() == ' ')
            advance += gap;
        const int index = character ? Font::GlyphIndex(static_cast<unsigned char>(character->Character())) : 0;
        const int glyphBaseline = character ? style.font->GetBaseline() : glyph->GetBaseline(at);
        const float x0 = std::ceil(static_cast<float>(line.x) + pen);
        const float x1 = std::ceil(static_cast<float>(line.x) + pen + advance);
        const float y0 = std::ceil(static_cast<float>(line.y + baseline - glyphBaseline));
        const float y1 = y0 + static_cast<float>(style.font->GlyphHeight(index));
        quads_.push_back(GlyphQuad{Internal::BoxQuad(x0, y0, x1, y1), style.font->Glyph(index)});
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
        pen += advance + static_cast<float>(style.kerning);
    }
    if (batchFont && !quads_.empty())
        flush();
}

void GlyphLine::SimpleAlignedDraw::Draw(GlyphLine& line, GlyphContext& context)
{
    if (!TrimmedGlyphs(line, context))
        return;
    const auto offset = static_cast<int32_t>(Offset(static_cast<uint32_t>(line.GetWidth(context))));
    DrawGlyphs(line, context, static_cast<float>(line.indent + offset), 0.0f);
}

void GlyphLine::WidthAlignedDraw::Draw(GlyphLine& line, GlyphContext& context)
{
    if (!TrimmedGlyphs(line, context))
        return;
    const int64_t extra = int64_t{lineWidth_} - (line.GetWidth(context) - trimmedWidth_);
    const auto blanks = std::count_if(scratch_.begin(), scratch_.end(), IsBlank);
    const float gap = blanks > 0 ? static_cast<float>(extra) / static_cast<float>(blanks) : 0.0f;
    DrawGlyphs(line, context, static_cast<float>(line.indent), gap);
}

}  // namespace GUI::TaggedText
