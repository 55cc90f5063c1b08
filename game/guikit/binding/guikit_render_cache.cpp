// The render cache's batches: where a quad goes in the frame.
#include "game/guikit/binding/guikit_render_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/internal/guikit_render_cache_draw.h"
#include "game/stdlib/stdlib_debug.h"

namespace Game {
namespace {

// The live caches, newest last: the program has one, a test may add its
// own for a while. The two render operations work on the newest.
// Never destroyed: a texture held by a static may go after it, and tells
// the caches still alive.
std::vector<RenderCache*>& LiveCaches()
{
    static auto* caches = new std::vector<RenderCache*>;
    return *caches;
}

constexpr size_t kBatches = 128;
constexpr size_t kPooledLists = 128;
constexpr size_t kScissors = 128;
constexpr size_t kUserData = 1024;
constexpr const char* kWhiteTexture = "/interface/Trellis/Textures/system/_gui_white.dds";

bool SameClip(const GUI::ClipRect& a, const GUI::ClipRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

RenderCache::RenderCache()
    : scissors_(kScissors), userDataList_(kUserData), batches_(kBatches), quadLists_(kPooledLists),
      rectLists_(kPooledLists), white_(std::make_unique<GUI_LOOM_Texture>(kWhiteTexture))
{
    // The record of no call past the last opening.
    calls_.Append();
    LiveCaches().push_back(this);
}

RenderCache::~RenderCache()
{
    auto& caches = LiveCaches();
    caches.erase(std::remove(caches.begin(), caches.end(), this), caches.end());
}

RenderCache* RenderCache::Current() { return LiveCaches().empty() ? nullptr : LiveCaches().back(); }

void RenderCache::ForgetTexture(const GUI::TextureInterface* texture)
{
    // Filtered or not; another texture may be made where this one stood.
    const uintptr_t address = reinterpret_cast<uintptr_t>(texture);
    for (RenderCache* cache : LiveCaches())
        for (size_t i = 0; i < cache->calls_.Size(); ++i)
            if ((cache->calls_[i].key & ~(uintptr_t(1) | Internal::kOwnTexels)) == address)
                cache->calls_[i].key = Internal::kNoCall;
}

void RenderCache::Reset()
{
    // A batch left open has no batch now: its quads are dropped.
    ctx.batch = nullptr;
    CountReplayed();
    // The frame is kept as it stands, to be replayed by the next: twice in a
    // row keeps it too.
    if (!replaying_ || replayed_ > 0) {
        Settle();
        replaying_ = true;
        replayed_ = 0;
        replayQuads_ = 0;
    }
    scissors_.Reset();
    userDataList_.Reset();
    ready_ = ReadyOpening();
}

void RenderCache::BeginBatch(GUI_LOOM_Texture* texture, const GUI::ClipRect* clip, const GUI::Quad& corners,
                             bool filtered)
{
    Open(texture, nullptr, clip, corners, filtered);
}

void RenderCache::BeginBatch(eSprite* sprite, const GUI::ClipRect* clip, const GUI::Quad& corners, bool filtered)
{
    Open(nullptr, sprite, clip, corners, filtered);
}

// Inline: on the way of every quad of a replayed frame.
inline bool RenderCache::ReplayOpen(const Internal::OpenKey& key)
{
    // The last frame's opening before this one must have had all its quads.
    if (replayed_ < journal_.Size() && (replayed_ == 0 || replayQuads_ == journal_[replayed_ - 1].quads)) {
        const Internal::Opening& next = journal_[replayed_];
        if (Internal::Same(next.key, key)) {
            ctx.batch = &batches_[next.batch];
            ++replayed_;
            replayQuads_ = 0;
            return true;
        }
    }
    Settle();
    return false;
}

void RenderCache::Open(GUI_LOOM_Texture* texture, eSprite* sprite, const GUI::ClipRect* clip,
                       const GUI::Quad& corners, bool filtered)
{
    Assert(ctx.isUsed == false);
    CountReplayed();
    ready_ = &noCall_;
    ctx.texture = texture;
    ctx.sprite = sprite;
    ctx.batch = nullptr;
    ctx.isUsed = true;
    ctx.clip = clip ? *clip : GUI::ClipRect{};

    eSprite* s = SpriteFor(texture, sprite, filtered);

    const float minX = std::min(corners.p0.x, corners.p3.x);
    const float maxX = std::max(corners.p0.x, corners.p3.x);
    const float minY = std::min(corners.p0.y, corners.p3.y);
    const float maxY = std::max(corners.p0.y, corners.p3.y);

    const Internal::OpenKey key{s, ctx.clip, minX, minY, maxX, maxY};
    if (replaying_ && ReplayOpen(key))
        return;
    Batch* batch = FindBatch(s, minX, minY, maxX, maxY);
    if (!batch) {
        batch = &batches_.Append();
        batch->sprite = s;
        batch->drawMode = 1;
        batch->clip = ctx.clip;
        batch->bounds = Rect{};
        batch->quads = &quadLists_.Next();
        batch->quads->Reset();
        batch->rectangles = &rectLists_.Next();
        batch->rectangles->Reset();
    }
    ctx.batch = batch;
    AddRectangle(*batch, key);
    Internal::Opening& opening = journal_.Append();
    opening.key = key;
    opening.batch = uint32_t(batch - &batches_[0]);
    opening.firstQuad = uint32_t(batch->quads->Size());
    opening.quads = 0;
    // The record of no call past the last opening is the new one's.
    calls_.Append().key = Internal::kNoCall;
}

void RenderCache::AddRectangle(Batch& batch, const Internal::OpenKey& key)
{
    const Rect r{int(std::trunc(key.minX)), int(std::trunc(key.minY)), int(std::trunc(key.maxX)),
                 int(std::trunc(key.maxY))};
    batch.rectangles->Append(r);
    batch.bounds.Widen(r);
}

RenderCache::Batch* RenderCache::FindBatch(eSprite* s, float minX, float minY, float maxX, float maxY)
{
    const bool strict = ctx.clip.width >= 0 && ctx.clip.height >= 0;
    Batch* candidate = nullptr;
    for (size_t i = batches_.Size(); i-- > 0;) {
        Batch& b = batches_[i];
        if (Internal::Overlap(minX, minY, maxX, maxY, b.bounds) && b.rectangles->AnyOverlap(minX, minY, maxX, maxY))
            return candidate;
        // Only a batch whose bounds the quad misses (or whose rectangles it
        // misses one by one) can take it or be passed.
        if (b.sprite && b.sprite == s && b.drawMode == 1 && SameClip(b.clip, ctx.clip))
            candidate = &b;
        else if (strict)
            return candidate;
    }
    return candidate;
}

void RenderCache::BatchQuads(const GUI::Vertex quad[4])
{
    Assert(ctx.isUsed == true);
    // Without an open batch the quad has nowhere to go.
    if (!ctx.isUsed || !ctx.batch)
        return;
    if (replaying_) {
        const Internal::Opening& opening = journal_[replayed_ - 1];
        if (replayQuads_ < opening.quads) {
            const GUI::Vertex* stored = (*ctx.batch->quads)[opening.firstQuad + replayQuads_].v;
            if (Internal::Same(stored[0], quad[0]) && Internal::Same(stored[1], quad[1]) &&
                Internal::Same(stored[2], quad[2]) && Internal::Same(stored[3], quad[3])) {
                ++replayQuads_;
                return;
            }
        }
        Settle();
    }
    StoredQuad& stored = ctx.batch->quads->Append();
    // Of a fixed size, so copied in place rather than through a library call.
    std::memcpy(stored.v, quad, sizeof(stored.v));
    ++journal_[journal_.Size() - 1].quads;
}

}  // namespace Game
