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

inline bool RenderCache::ReplayDraw(GUI_LOOM_Texture* texture, const GUI::ClipRect& clip, const GUI::Color& color,
                                    const GUI::Quad& uv, const GUI::Quad& position, bool filtered)
{
    const Internal::DrawCall* next = ready_;
    if (!next || !Internal::Same(*next, clip, color, uv, position))
        return false;
    // The sprite the call draws now (another texture, or filtering, or the
    // same texture object made again may give another); a texture not
    // loaded yet is loaded the long way.
    const GUI_LOOM_Texture* drawn = texture ? texture : white_.get();
    eSprite* sprite = drawn->Sprite();
    if (filtered && texture && texture->FilteredSprite()) [[unlikely]]
        sprite = sprite ? texture->FilteredSprite() : nullptr;
    // A record of no call has no sprite.
    if (sprite != next->sprite || !sprite)
        return false;
    // The open batch is not kept: until the next opening nothing reads it.
    ++replayed_;
    replayQuads_ = 1;
    // A kept call's opening has its one quad: the next one is ready when
    // there is one.
    ready_ = replayed_ < journal_.Size() ? next + 1 : nullptr;
    return true;
}

}  // namespace Game
