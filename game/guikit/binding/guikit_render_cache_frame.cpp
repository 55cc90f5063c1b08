// The render cache's frame: the batches into sprite-mesh primitives, and
// the layer drawn with its scissor rectangles.
#include <algorithm>
#include <cstring>
#include <memory>

#include "base/console.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/guikit_render_cache_ops.h"
#include "game/stdlib/stdlib_debug.h"
#include "geometry/matrix34.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "render/surface/surface.h"

namespace Game {
namespace {

using xRender::xSprite::eVertex;

// Replaces a vertex's own alpha rather than scaling it, so even a fully transparent vertex comes
// out at 0x40 while dimmed.
constexpr uint8_t kDimmedAlpha = 0x40;

// The clip cut to the screen; each spans x .. x + width - 1.
GUI::ClipRect Intersect(const GUI::ClipRect& a, const GUI::ClipRect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.Right(), b.Right());
    const int bottom = std::min(a.Bottom(), b.Bottom());
    // The + 1 follows from the inclusive right and bottom: x 10 width 50 on a screen 40 wide gives
    // left 10, right 39, width 30. Rectangles that miss each other would give a negative size,
    // which becomes 0.
    return {left, top, std::max(right - left + 1, 0), std::max(bottom - top + 1, 0)};
}

// One engine vertex of a stored one, kept packed.
void Convert(const GUI::Vertex& in, float du, float dv, const Internal::VertexTerms& terms, Internal::PackedQuad& quad,
             size_t index)
{
    eVertex out;
    // Direct3D 9 puts pixel centres on whole coordinates, so half a pixel is taken off to line
    // texels up with pixels.
    out.position = Vec3(in.x - 0.5f, in.y - 0.5f, 0.0f);
    out.normal = Vec3(0.0f, 0.0f, 1.0f);
    // The packed colour has alpha in its top byte, then red, green and blue.
    out.color = eRGBAColor(uint8_t(in.color >> 16), uint8_t(in.color >> 8), uint8_t(in.color),
                           terms.dimmed ? kDimmedAlpha : uint8_t(in.color >> 24));
    out.s = in.u * terms.uScale - du;
    out.t = in.v * terms.vScale - dv;
    Internal::PackVertex(out, quad, index);
}

// A stored quad's four in strip order: top-left, bottom-left, top-right,
// bottom-right; the right u and the bottom v a texel in.
void ConvertQuad(const Internal::StoredQuad& quad, const Internal::VertexTerms& terms, Internal::PackedQuad& out)
{
    // The ring order 0, 1, 2, 3 becomes 0, 3, 1, 2. With a frame 100 wide on a surface 256 wide, u
    // = 1 at the right edge becomes 100/256 - 1/256 = 99/256, while the left edge keeps its u.
    Convert(quad.v[0], 0.0f, 0.0f, terms, out, 0);
    Convert(quad.v[3], 0.0f, terms.dv, terms, out, 1);
    Convert(quad.v[1], terms.du, 0.0f, terms, out, 2);
    Convert(quad.v[2], terms.du, terms.dv, terms, out, 3);
}

}  // namespace

// Turns each batch that has quads into one or more primitives, in batch order, and records a
// scissor entry for each. Render() reads those entries, so it has to come afterwards and before
// any Reset().
void RenderCache::ProcessLayers()
{
    Assert(ctx.isUsed == false);
    // Nothing drawn since the reset: no batches, and the frame before is
    // kept for the next one to replay.
    CountReplayed();
    if (replaying_ && replayed_ == 0)
        return;
    Settle();
    if (batches_.Empty())
        return;
    const ePoint2Generic<int>& size = xRender::screen.Size();
    // EmitPrimitive() cuts every clip to this, so it is set before the first primitive.
    screen_ = {0, 0, size.x, size.y};

    // Counted from 1, as SkipFrom() expects.
    for (size_t number = 1; number <= batches_.Size(); ++number) {
        Batch& batch = batches_[number - 1];
        // An opening that received no quad still leaves a batch behind.
        if (batch.quads->Empty())
            continue;
        if (batch.drawMode != 1)
            Debug::FatalError("Unknown draw mode: %d!", batch.drawMode);

        // The texture's size: its surface's, or the sprite's frame without one.
        const eRect& frame = batch.sprite->Frame();
        ePoint2Generic<int> texture{frame.Width(), frame.Height()};
        if (const xRender::eSurface* surface = batch.sprite->Surface())
            texture = surface->Size();
        // A texture without size would otherwise divide by zero here and in the texel steps below.
        const float width = texture.x != 0 ? float(texture.x) : 1.0f;
        const float height = texture.y != 0 ? float(texture.y) : 1.0f;
        Internal::VertexTerms terms;
        terms.uScale = float(frame.Width()) / width;
        terms.vScale = float(frame.Height()) / height;
        terms.du = 1.0f / width;
        terms.dv = 1.0f / height;
        terms.dimmed = dimmed_;
        // The terms carry all that the conversion uses besides the stored quad; anything new that
        // Convert() depends on belongs in them too.
        const Internal::PackedQuad* vertices = batch.quads->Vertices(terms, ConvertQuad);

        size_t done = 0;
        while (done < batch.quads->Size()) {
            int n = int(batch.quads->Size() - done);
            // A batch that fits the available count goes out whole; a larger one is split into
            // pieces of at most the mesh's maximum, each its own primitive.
            if (n > xRender::xSprite::MeshAvailableCount())
                n = std::min(n, xRender::xSprite::MeshMaxSize());
            eVertex* out = n > 0 ? xRender::xSprite::MeshAlloc(n) : nullptr;
            if (!out) {
                // SkipFrom() resets the lists that batch and vertices point into, so the loop must
                // be left at once.
                SkipFrom(number);
                return;
            }
            Internal::UnpackQuads(vertices + done, size_t(n), out);
            done += size_t(n);
            EmitPrimitive(batch.sprite, batch.clip);
        }
    }
}

void RenderCache::EmitPrimitive(eSprite* sprite, const GUI::ClipRect& clip)
{
    std::unique_ptr<xRender::ePrimitive> primitive(new xRender::ePrimitive);
    // One entry per primitive, in the order they are emitted: Render() pairs the two by index. -1
    // means no scissor.
    int& userData = userDataList_.Append();
    userData = -1;
    if (clip.width > 0 && clip.height > 0) {
        const GUI::ClipRect cut = Intersect(clip, screen_);
        if (cut.width > 0 && cut.height > 0) {
            // RECT's right and bottom are exclusive, so no - 1 here: x 10 width 30 gives 10 to 40.
            scissors_.Append() = RECT{cut.x, cut.y, cut.x + cut.width, cut.y + cut.height};
            userData = int(scissors_.Size() - 1);
        }
    }
    sprite->PrepareOperation(*primitive, GuiBatchingLayerId(), Matrix34::ID);
    // Ownership leaves the unique_ptr only here; until then an early exit would free the
    // primitive.
    xRender::xSprite::MeshEnd(primitive.release(), -1, true);
}

void RenderCache::SkipFrom(size_t number)
{
    // Counted before Reset() drops the batches, the failed one included: number 3 of 5 batches
    // gives 3.
    const size_t skipped = batches_.Size() - number + 1;
    Reset();
    xConsole::eWriter(3) << "Warning: Skip render layer gui from " << int(number) << " : count " << int(skipped)
                         << xConsole::endl;
}

void RenderCache::Render(xRender::eLayer& layer)
{
    if (xRender::eContext* context = xRender::eContext::Current())
        context->SetupDefaultTarget(true);
    xRender::dev->BeginScene();
    layer.RenderBefore();
    const std::vector<xRender::ePrimitive*>& primitives = layer.Primitives();
    const bool matched = primitives.size() == userDataList_.Size();
    if (!matched)
        Debug::AssertFailed("renderLayer.Primitives().size() == userDataList.size()", __FILE__, __PRETTY_FUNCTION__,
                            __LINE__);
    // Starts from the scissor test being off, a state the end of the loop restores. The device is
    // touched only when the entry changes: for -1, -1, 0, -1 the test goes on once and off once.
    int last = -1;
    for (size_t i = 0; i < primitives.size(); ++i) {
        // Mismatched lists cannot say which scissor is whose: none is used.
        const int entry = matched ? userDataList_[i] : -1;
        if (entry != last) {
            if (entry == -1) {
                xRender::dev->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
            } else {
                xRender::dev->SetScissorRect(&scissors_[size_t(entry)]);
                xRender::dev->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
            }
            last = entry;
        }
        layer.RenderPrepare(primitives[i]);
        primitives[i]->Execute();
    }
    if (last != -1)
        xRender::dev->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    layer.RenderAfter();
    xRender::dev->EndScene();
    // Only now may the scissors and entries go; without this the next frame's would be appended
    // behind them and the counts would no longer match.
    Reset();
}

}  // namespace Game
