// The render driver's drawing: every call a quad in the render cache.
#include <cmath>
#include <typeinfo>

#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/internal/guikit_render_cache_draw.h"

namespace Game {
namespace {

constexpr GUI::Color kDebugBlue{0xFF, 0x00, 0x00, 0xFF};

// The bounds of a prepared quad: its top-left and bottom-right vertices.
GUI::Quad BoundsOf(const GUI::Vertex quad[4])
{
    GUI::Quad bounds;
    bounds.p0 = {quad[0].x, quad[0].y};
    bounds.p3 = {quad[2].x, quad[2].y};
    return bounds;
}

// The texture when it is of exactly the cache's class (its type's record
// compared; a copy of the record elsewhere only takes the general way).
GUI_LOOM_Texture* ExactTexture(GUI::TextureInterface* texture)
{
    return texture && &typeid(*texture) == &typeid(GUI_LOOM_Texture) ? static_cast<GUI_LOOM_Texture*>(texture)
                                                                      : nullptr;
}

// The texture as the cache takes it: nearly every texture is of exactly that
// class, so its type is compared before the general cast.
GUI_LOOM_Texture* CacheTexture(GUI::TextureInterface* texture)
{
    GUI_LOOM_Texture* exact = ExactTexture(texture);
    return exact || !texture ? exact : dynamic_cast<GUI_LOOM_Texture*>(texture);
}

}  // namespace

bool GUI_LOOM_Render::FillQuad(const GUI::Quad& position, const GUI::Color& color)
{
    DrawTexturedQuad(nullptr, color, Internal::kWholeImage, position, false);
    return true;
}

bool GUI_LOOM_Render::DrawTexturedQuad(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& uv,
                                       const GUI::Quad& position, bool filtering)
{
    // The very call that made the last frame's next opening: replayed whole,
    // calling nothing. The colour and ring it leaves are read by nothing
    // before the next opening sets them.
    if (cache_ && cache_->ReplayDraw(texture, clip_, color, uv, position, filtering))
        return true;
    return BatchTexturedQuad(texture, color, uv, position, filtering);
}

bool GUI_LOOM_Render::BatchTexturedQuad(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& uv,
                                        const GUI::Quad& position, bool filtering)
{
    if (cache_ && cache_->ReplayDrawOwnTexels(texture, clip_, color, uv, position, filtering))
        return true;
    BeginBatch(texture, color, position, filtering);
    BatchQuad(uv, position);
    EndBatch();
    // Kept for a texture of exactly the cache's class, whose going the cache
    // is told of, or for none; an object of another class may go unseen and
    // a texture be made where it stood.
    if (cache_)
        cache_->KeepDraw(!texture || ExactTexture(texture) ? CallKey(texture, filtering) : Internal::kNoCall, clip_,
                         color, uv, position);
    return true;
}

bool GUI_LOOM_Render::DrawTexturedQuadByName(const string& name, const GUI::Color& color, const GUI::Quad& uv,
                                             const GUI::Quad& position, bool filtering)
{
    return DrawTexturedQuad(GetTexture(name), color, uv, position, filtering);
}

bool GUI_LOOM_Render::DrawVertices(const GUI::Vertex quad[4])
{
    return DrawTexturedVertices(nullptr, quad, false);
}

bool GUI_LOOM_Render::DrawTexturedVertices(GUI::TextureInterface* texture, const GUI::Vertex quad[4], bool filtering)
{
    BeginBatch(texture, GUI::Color{}, BoundsOf(quad), filtering);
    BatchVertices(quad);
    EndBatch();
    return true;
}

void GUI_LOOM_Render::BeginBatch(GUI::TextureInterface* texture, const GUI::Color& color, const GUI::Quad& bounds,
                                 bool filtering)
{
    color_ = color.Packed();
    if (cache_)
        cache_->BeginBatch(CacheTexture(texture), &clip_, bounds, filtering);
}

void GUI_LOOM_Render::BatchQuad(const GUI::Quad& uv, const GUI::Quad& position)
{
    quad_[0] = {position.p0.x, position.p0.y, uv.p0.x, uv.p0.y, color_};
    quad_[1] = {position.p1.x, position.p1.y, uv.p1.x, uv.p1.y, color_};
    quad_[2] = {position.p3.x, position.p3.y, uv.p3.x, uv.p3.y, color_};
    quad_[3] = {position.p2.x, position.p2.y, uv.p2.x, uv.p2.y, color_};
    if (cache_)
        cache_->BatchQuads(quad_);
}

void GUI_LOOM_Render::BatchVertices(const GUI::Vertex quad[4])
{
    if (cache_)
        cache_->BatchQuads(quad);
}

void GUI_LOOM_Render::EndBatch()
{
    if (cache_)
        cache_->EndBatch();
}

bool GUI_LOOM_Render::DrawFrame(const GUI::Quad& rect, const GUI::Color& color)
{
    const float left = std::trunc(rect.p0.x);
    const float top = std::trunc(rect.p0.y);
    const float right = std::trunc(rect.p3.x);
    const float bottom = std::trunc(rect.p3.y);
    DrawLineQuad({left, top}, {right, top}, color);
    DrawLineQuad({right, top}, {right, bottom}, color);
    DrawLineQuad({right, bottom}, {left, bottom}, color);
    DrawLineQuad({left, bottom}, {left, top}, color);
    return true;
}

bool GUI_LOOM_Render::DrawDebugFrame(const GUI::Quad& rect) { return DrawFrame(rect, kDebugBlue); }

void GUI_LOOM_Render::DrawLineQuad(const GUI::QuadPoint& from, const GUI::QuadPoint& to, const GUI::Color& color)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // A quarter turn; screen y points down, so it lies on the right.
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nx = length > 0.0f ? -dy / length : 0.0f;
    const float ny = length > 0.0f ? dx / length : 0.0f;
    const uint32_t packed = color.Packed();
    const GUI::Vertex quad[4] = {{from.x, from.y, 0.0f, 0.0f, packed},
                                 {to.x, to.y, 0.0f, 0.0f, packed},
                                 {to.x + nx, to.y + ny, 0.0f, 0.0f, packed},
                                 {from.x + nx, from.y + ny, 0.0f, 0.0f, packed}};
    DrawVertices(quad);
}

void GUI_LOOM_Render::DrawQuads(xRender::xSprite::eSprite* sprite, const GUI::Color& color, const GUI::Quad& uv,
                                const GUI::Quad& position)
{
    color_ = color.Packed();
    if (cache_)
        cache_->BeginBatch(sprite, &clip_, position, false);
    BatchQuad(uv, position);
    EndBatch();
}

}  // namespace Game
