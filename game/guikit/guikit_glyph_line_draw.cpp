// Drawing a composed line: one batch per run of glyphs sharing a texture
// and a colour, aligned by the line's drawer. The glyph quads are laid out
// on the first draw and drawn as they are while the line stays in place.
#include <algorithm>
#include <bit>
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

// The colour with its alpha byte scaled by the line's opacity (an opacity
// that is no number hides the glyphs).
Color Faded(Color colour, float alpha)
{
    const float opacity = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
    colour.alpha = static_cast<uint8_t>(static_cast<float>(colour.alpha) * opacity);
    return colour;
}

bool SameColour(const Color& a, const Color& b) { return a.Packed() == b.Packed(); }

}  // namespace

GlyphLine::AlignedDraw::AlignedDraw(uint32_t lineWidth) : lineWidth_(lineWidth) {}

GlyphLine::AlignedDraw::~AlignedDraw() = default;

GlyphLine::AlignedDraw::Layout GlyphLine::AlignedDraw::LayoutOf(const GlyphLine& line, const GlyphContext& context)
{
    return Layout{context.tree.get(), context.position, line.x,       line.y,
                  line.indent,        std::bit_cast<uint32_t>(line.alpha), line.glyphs.data(), line.glyphs.size()};
}

bool GlyphLine::AlignedDraw::Redraw(const GlyphLine& line, const GlyphContext& context)
{
    const Layout layout = LayoutOf(line, context);
    if (hasLayout_ && layout == laidOut_) {
        DrawBatches();
        return true;
    }
    // Room for a line's glyphs, made when the drawer first draws rather
    // than for every line composed.
    if (!hasLayout_) {
        scratch_.reserve(kReserved);
        quads_.reserve(kReserved);
    }
    laidOut_ = layout;
    hasLayout_ = true;
    quads_.clear();
    batches_.clear();
    return false;
}

void GlyphLine::AlignedDraw::DrawBatches() const
{
    if (batches_.empty())
        return;
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    size_t first = 0;
    for (const Batch& batch : batches_) {
        DrawGlyphQuads(render, batch.font->GetTexture(), batch.colour, batch.bounds, quads_.data() + first,
                       batch.end - first);
        first = batch.end;
    }
}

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
    GlyphContext at = context;
    at.position += leadingBlanks_;
    const int baseline = line.GetBaseline(context);
    Batch* batch = nullptr;
    for (size_t i = 0; i < scratch_.size(); ++i, ++at.position) {
        Glyph* glyph = scratch_[i];
        const GlyphContext::GlyphInfo style = at.FindStyle(at.position);
        // A position outside the block's styles has no font: nothing to draw.
        if (!style.font)
            continue;
        const Color colour = Faded(style.colour, line.alpha);
        if (!batch || style.font->GetTexture() != batch->font->GetTexture() || !SameColour(colour, batch->colour)) {
            constexpr auto kFar = static_cast<float>(INT_MAX), kNear = static_cast<float>(INT_MIN);
            batch = &batches_.emplace_back(Batch{style.font, colour, Internal::BoxQuad(kFar, kFar, kNear, kNear), 0});
        }
        batch->font = style.font;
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
        batch->end = quads_.size();
        Quad& bounds = batch->bounds;
        bounds = Internal::BoxQuad(std::min(bounds.p0.x, x0), std::min(bounds.p0.y, y0), std::max(bounds.p3.x, x1),
                                   std::max(bounds.p3.y, y1));
        pen += advance + static_cast<float>(style.kerning);
    }
    DrawBatches();
}

void GlyphLine::SimpleAlignedDraw::Draw(GlyphLine& line, GlyphContext& context)
{
    if (Redraw(line, context) || !TrimmedGlyphs(line, context))
        return;
    const auto offset = static_cast<int32_t>(Offset(static_cast<uint32_t>(line.GetWidth(context))));
    DrawGlyphs(line, context, static_cast<float>(line.indent + offset), 0.0f);
}

void GlyphLine::WidthAlignedDraw::Draw(GlyphLine& line, GlyphContext& context)
{
    if (Redraw(line, context) || !TrimmedGlyphs(line, context))
        return;
    const int64_t extra = int64_t{lineWidth_} - (line.GetWidth(context) - trimmedWidth_);
    const auto blanks = std::count_if(scratch_.begin(), scratch_.end(), IsBlank);
    const float gap = blanks > 0 ? static_cast<float>(extra) / static_cast<float>(blanks) : 0.0f;
    DrawGlyphs(line, context, static_cast<float>(line.indent), gap);
}

}  // namespace GUI::TaggedText
