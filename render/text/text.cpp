// The text cache: entries rasterised into shared buffers, shown as a cut
// of the buffer's sprite, and dropped when a frame did not draw them.
#include "render/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "render/surface/texture.h"
#include "render/text/internal/text_cache.h"
#include "render/text/internal/text_plain.h"

namespace xRender::xText {

namespace {

// The size of every pool buffer. TextSet and AllocBuffer clamp their areas to it, and DebugInfo
// counts 1024 x 512 = 524288 pixels as 100 percent, so all of them must go on using the same two
// numbers.
constexpr int kBufferWidth = 1024, kBufferHeight = 512;
constexpr xDebug::eWhere kTooLarge{"text_render", 120};

// The owner's address serves only as a number in the key and is never followed. A new object at
// the address of an old one therefore finds the entry the old one left.
uintptr_t Id(const void* owner) { return reinterpret_cast<uintptr_t>(owner); }

// Goes row by row because the area is just a cut of a shared buffer: the pixels left and right of
// it belong to other texts.
void ClearArea(eSurfaceIterator& it, const eRect& area)
{
    if (it.Base() == nullptr || area.Empty())
        return;
    for (int y = area.top; y < area.bottom; ++y)
        std::memset(it(area.left, y).Current(), 0, size_t(area.Width()) * size_t(it.PixelDepth()));
}

// The low four bits of align choose the horizontal shift, the next four the vertical one; other
// values shift nothing. With 17 (1 + 16), an area of 100 x 20 at (200, 50) moves to (150, 40).
void Align(int& x, int& y, const eRect& area, int align)
{
    const int w = area.Width(), h = area.Height();
    x -= (align & 0xF) == 1 ? w / 2 : (align & 0xF) == 2 ? w : 0;
    y -= (align & 0xF0) == 16 ? h / 2 : (align & 0xF0) == 32 ? h : 0;
}

// Shows the area: the buffer sprite cut to it, its axis at its corner.
void Show(const eTextEntry& entry)
{
    // All entries of a buffer share this one sprite, so cut and axis may still be those of another
    // text and must be set before each use.
    xSprite::eSprite* sprite = entry.buffer->sprite;
    if (!(sprite->ClipRect() == entry.area))
        sprite->ClipRect(entry.area);
    const ePoint2Generic<int> corner{entry.area.left, entry.area.top};
    if (sprite->Axis().x != corner.x || sprite->Axis().y != corner.y)
        sprite->Axis(corner);
    sprite->Disable(xSprite::eSprite::F_VERTICES_VALID);
}

// The current entry with an area, forgotten; the cache in cache.
eTextEntry* TakeCurrent(eTextRender*& cache)
{
    cache = eTextRender::Find();
    if (cache == nullptr)
        return nullptr;
    // Cleared even when the entry turns out to have no area, so one TextPrepare serves one draw at
    // most.
    eTextEntry* entry = std::exchange(cache->current, nullptr);
    return entry != nullptr && entry->buffer != nullptr ? entry : nullptr;
}

// The entry drawn in this frame, counted once however often it is drawn.
void MarkDrawn(eTextRender& cache, eTextEntry& entry)
{
    // Purge stops its walk by comparing drawn with the number of texts. Counting an entry twice
    // would end that walk early and keep texts that were not drawn. A new entry's -1 differs from
    // every frame number from 0 up.
    if (entry.lastFrame != cache.frame) {
        entry.lastFrame = cache.frame;
        ++cache.drawn;
    }
}

// Multiplies the point as a row vector (the translation is in e[12] to e[14]) and divides by w.
Vec3 Project(const Matrix44& m, const Vec3& p)
{
    const float* e = m.e;
    float out[4];
    for (int j = 0; j < 4; ++j)
        out[j] = p.x * e[j] + p.y * e[4 + j] + p.z * e[8 + j] + e[12 + j];
    // A w nearer to zero than 1e-5 is pushed out to that distance with its sign kept, and zero
    // itself becomes -1e-5, so the division below never meets zero.
    float w = out[3];
    if (w > 0 && w < 1e-5f)
        w = 1e-5f;
    else if (w > -1e-5f && w <= 0)
        w = -1e-5f;
    return Vec3(out[0] / w, out[1] / w, out[2] / w);
}

}  // namespace

eTextBuffer::eTextBuffer() : sprite(new xSprite::eSprite)
{
    sprite->Create({kBufferWidth, kBufferHeight}, xSprite::eFormat{{ST_MANAGED_TEXTURE, 0x141}, 0x1012});
    sprite->Filtering(false);
    allocator.Init({0, 0, kBufferWidth, kBufferHeight});
}

eTextBuffer::~eTextBuffer() { ReleaseReference(sprite); }

eTextBuffer* eTextRender::Locate(eTextPool& pool, eRect& area)
{
    for (const auto& buffer : pool)
        if (buffer->allocator.Locate(area))
            return buffer.get();
    // Entries keep plain pointers to buffers. They survive the growth of the pool because the
    // vector moves the unique_ptrs, not the buffers.
    pool.push_back(std::make_unique<eTextBuffer>());
    return pool.back()->allocator.Locate(area) ? pool.back().get() : nullptr;
}

// With optimize the allocator tidies its free rectangles at once; without it the buffer is only
// marked dirty. Purge looks for that mark in the text pool alone, so view areas must be freed with
// optimize set.
void eTextRender::Free(eTextEntry& entry, bool optimize)
{
    if (entry.buffer == nullptr)
        return;
    entry.buffer->allocator.Remove(entry.area);
    if (optimize)
        entry.buffer->allocator.Optimize();
    else
        entry.buffer->dirty = true;
    // A null buffer is what marks an entry as having no area: TextPrepare then asks for the text,
    // and a second Free does nothing.
    entry.buffer = nullptr;
}

bool TextPrepare(const void* owner, uint32_t tag)
{
    eTextRender* cache = eTextRender::Get();
    const eTextKey key{tag, Id(owner)};
    // Tries the remembered successor first. Only when its key differs does the map get searched,
    // and the lower bound found then doubles as the insertion hint.
    auto it = cache->next;
    if (it == cache->texts.end() || it->first != key) {
        it = cache->texts.lower_bound(key);
        if (it == cache->texts.end() || it->first != key)
            it = cache->texts.emplace_hint(it, key, std::make_unique<eTextEntry>());
    }
    // Inserting into a map leaves its iterators valid, so this one lasts until Purge, which erases
    // entries and sets it anew.
    cache->next = std::next(it);
    cache->current = it->second.get();
    return it->second->buffer == nullptr;
}

void TextSet(const string& text)
{
    eTextRender* cache = eTextRender::Find();
    eTextEntry* entry = cache ? cache->current : nullptr;
    // Without a device there are no buffers to draw into.
    if (entry == nullptr || entry->text == text || dev == nullptr)
        return;
    entry->text = text;
    // The old area goes back before a new one is sought, so the new text can take the same place.
    eTextRender::Free(*entry, true);
    // A plain text is measured and drawn without the element list.
    ePlainText plain;
    const bool isPlain = entry->parser.Plain(text.c_str(), plain);
    eElements& elements = cache->parsed;
    if (!isPlain)
        entry->parser.Parse(text.c_str(), elements);
    const ePoint2Generic<int> size = isPlain ? plain.size : elements.Size();
    // Larger than a buffer it could never be placed, and each try would
    // add a buffer: it is cut to one.
    if (size.x > kBufferWidth || size.y > kBufferHeight)
        xDebug::Warning(0, kTooLarge,
                        format("Text of %1% x %2% pixels cut to %3% x %4%: %5%") % size.x % size.y % kBufferWidth %
                            kBufferHeight % text);
    // A text of 1500 x 30 becomes 1024 x 30 here. The rectangle starts at the origin and Locate
    // moves it to its place in the buffer.
    entry->area = {0, 0, std::clamp(size.x, 0, kBufferWidth), std::clamp(size.y, 0, kBufferHeight)};
    entry->buffer = eTextRender::Locate(cache->textPool, entry->area);
    if (entry->buffer == nullptr)
        return;
    xSprite::eSprite* sprite = entry->buffer->sprite;
    if (!(sprite->ClipRect() == entry->area))
        sprite->ClipRect(entry->area);
    // Held open over the clearing and the drawing, the surface is opened
    // (and on a device, sent) once.
    eSurfaceIterator it(sprite->Surface());
    // The area may still hold the pixels of a text freed earlier, and glyphs leave or blend with
    // what lies under them, so it must be emptied before drawing.
    ClearArea(it, entry->area);
    if (isPlain)
        plain.Draw(it, entry->area);
    else
        elements.Draw(sprite, entry->area);
}

void TextRender(const Vec3& position, const eLayerId& layer, int align)
{
    eTextRender* cache = nullptr;
    eTextEntry* entry = TakeCurrent(cache);
    if (entry == nullptr)
        return;
    Vec3 point = Project(cameraPerspective->XFormMatrix(), position);
    const eContext* context = eContext::Current();
    // The cast gives null when the operation is not a layer; the point from the perspective camera
    // is then used as it is.
    const auto* drawn = context ? dynamic_cast<const eLayer*>(context->Operation(layer)) : nullptr;
    if (drawn != nullptr && drawn->Camera() != nullptr)
        point = Project(drawn->Camera()->UnxformMatrix(), point);
    // Cut to whole pixels towards zero, 10.9 to 10, before the alignment subtracts whole pixels
    // too.
    int x = int(point.x), y = int(point.y);
    Align(x, y, entry->area, align);
    Show(*entry);
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(float(x), float(y), point.z);
    // Show has put the sprite's axis at the area's corner, so the world position is where the
    // top-left corner of the text lands.
    entry->buffer->sprite->Draw(layer, world, nullptr, 0);
    MarkDrawn(*cache, *entry);
}

// The result is the buffer's own sprite, not a new one: the caller must not release it, and should
// draw it before another text of the same buffer is shown, which changes its cut. The position
// stays untouched when null is returned.
xSprite::eSprite* TextSprite(ePoint2Generic<int>* position, int align)
{
    eTextRender* cache = nullptr;
    eTextEntry* entry = TakeCurrent(cache);
    if (entry == nullptr)
        return nullptr;
    if (position != nullptr)
        Align(position->x, position->y, entry->area, align);
    Show(*entry);
    MarkDrawn(*cache, *entry);
    return entry->buffer->sprite;
}

void Purge()
{
    eTextRender* cache = eTextRender::Find();
    if (cache == nullptr)
        return;
    // The walk ends once the texts left are as many as the frame drew: all
    // of them are drawn ones (a frame that drew every text walks none).
    for (auto it = cache->texts.begin(); cache->drawn != cache->texts.size() && it != cache->texts.end();) {
        // With ten texts of which seven were drawn, the walk erases three and stops as soon as
        // seven are left.
        if (it->second->lastFrame < cache->frame) {
            // Tidying is put off to the loop below, so a buffer that loses many texts is optimized
            // once.
            eTextRender::Free(*it->second, false);
            // The current pointer would otherwise outlive the entry erased next.
            if (cache->current == it->second.get())
                cache->current = nullptr;
            it = cache->texts.erase(it);
        } else {
            ++it;
        }
    }
    cache->drawn = 0;
    // The old iterator may point to an erased entry. The beginning suits a frame that prepares its
    // texts in key order.
    cache->next = cache->texts.begin();
    for (const auto& buffer : cache->textPool)
        if (std::exchange(buffer->dirty, false))
            buffer->allocator.Optimize();
    // Moves on last, because the walk compares against the frame just finished.
    ++cache->frame;
}

xSprite::eSprite* AllocBuffer(const void* owner, const eRect& rect, uint32_t flags)
{
    if (dev == nullptr)
        return nullptr;
    eTextRender* cache = eTextRender::Get();
    // Views use tag 0 for every owner, so an owner has one view area at a time.
    std::unique_ptr<eTextEntry>& entry = cache->views[{0, Id(owner)}];
    if (!entry)
        entry = std::make_unique<eTextEntry>();
    // A second area for the same owner lets the first go.
    eTextRender::Free(*entry, true);
    entry->area = {0, 0, std::clamp(rect.Width(), 0, kBufferWidth), std::clamp(rect.Height(), 0, kBufferHeight)};
    entry->buffer = eTextRender::Locate(cache->viewPool, entry->area);
    if (entry->buffer == nullptr)
        return nullptr;
    auto* sprite = new xSprite::eSprite;
    sprite->CreateWithFlags(uint16_t(flags));
    // The new sprite draws from the buffer's surface, shared through texture 0 with a reference of
    // its own. Its pixels are not cleared here and may be those of an earlier view.
    if (sprite->Material() != nullptr)
        sprite->Material()->Texture(eTexture(entry->buffer->sprite->Surface()), 0);
    sprite->Filtering(false);
    sprite->ClipRect(entry->area);
    sprite->Frame(entry->area);
    return sprite;
}

void FreeBuffer(const void* owner)
{
    eTextRender* cache = eTextRender::Find();
    if (cache == nullptr)
        return;
    const auto it = cache->views.find({0, Id(owner)});
    if (it == cache->views.end())
        return;
    // The sprite from AllocBuffer stays with its caller, but its area may now go to another owner.
    eTextRender::Free(*it->second, true);
    cache->views.erase(it);
}

string DebugInfo()
{
    const eTextRender* cache = eTextRender::Find();
    if (cache == nullptr)
        return string();
    // Buffers without a text get no entry here and so do not appear in the result.
    std::map<const eTextBuffer*, int64_t> used;
    for (const auto& [key, entry] : cache->texts)
        if (entry->buffer != nullptr)
            used[entry->buffer] += int64_t(entry->area.Width()) * entry->area.Height();
    string info;
    for (const auto& [buffer, pixels] : used) {
        // A single text of 256 x 256 covers 65536 of 524288 pixels, 12.5 percent; one of 100 x 20
        // gives 0.38147, rounded to 0.38.
        const double share = std::round(double(pixels) * 100.0 / (kBufferWidth * kBufferHeight) * 100.0) / 100.0;
        char text[64];
        std::snprintf(text, sizeof text, "%g%%/%zu", share, buffer->allocator.FreeRects().size());
        info += (info.empty() ? "" : ", ") + string(text);
    }
    return info;
}

}  // namespace xRender::xText
