#pragma once
// The sprite a quad of the render cache is drawn with, and the cache's way
// for the driver's whole textured quads: the call compared with the one
// that made the last frame's next opening.
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"

namespace Game {

inline RenderCache::eSprite* RenderCache::SpriteFor(GUI_LOOM_Texture* texture, eSprite* sprite, bool filtered)
{
    if (!sprite && texture) {
        texture->Load();
        sprite = filtered && texture->FilteredSprite() ? texture->FilteredSprite() : texture->Sprite();
    }
    if (!sprite) {
        white_->Load();
        sprite = white_->Sprite();
    }
    return sprite;
}

// The texture a driver's call was given and its filtering, as one word: a
// texture's address has its three low bits clear, the lowest of which holds
// the filtering (no texture: 0, or 1 filtered), the next kOwnTexels.
static_assert(alignof(GUI::TextureInterface) >= 8, "the three low bits of a texture's address are free");

inline uintptr_t CallKey(const GUI::TextureInterface* texture, bool filtered)
{
    return reinterpret_cast<uintptr_t>(texture) | uintptr_t(filtered);
}

inline bool RenderCache::ReplayDraw(const GUI::TextureInterface* texture, const GUI::ClipRect& clip,
                                    const GUI::Color& color, const GUI::Quad& uv, const GUI::Quad& position,
                                    bool filtered)
{
    // The same texture object still alive (its going forgets its calls) with
    // the same filtering draws the same sprite: a texture's sprites, once
    // loaded, stay.
    const Internal::DrawCall* next = ready_;
    if (next->key != CallKey(texture, filtered) ||
        !Internal::Same(*next, Internal::kWholeImage, clip, color, uv, position))
        return false;
    // The open batch is not kept: until the next opening nothing reads it.
    // The replay is counted by the record ready: the next one, or the one
    // past the last opening, which holds no call.
    ready_ = next + 1;
    return true;
}

}  // namespace Game
