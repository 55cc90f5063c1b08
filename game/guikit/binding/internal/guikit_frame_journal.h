#pragma once
// The render cache's record of a frame: each batch opening in order, what
// it asked for (sprite, clip, the bounds of its corners) and where its
// quads went (the batch, the batch's quad it began at, how many).
#include <bit>
#include <cstdint>

#include "game/guikit/guikit_gui_records.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Internal {

// What decides where an opening goes; compared bit for bit.
struct OpenKey {
    xRender::xSprite::eSprite* sprite;
    GUI::ClipRect clip;
    float minX, minY, maxX, maxY;
};

// Bit for bit, field by field, so that each is read as it was written.
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

inline bool Same(const OpenKey& a, const OpenKey& b)
{
    return a.sprite == b.sprite && a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
           a.clip.height == b.clip.height && SameBits(a.minX, b.minX) && SameBits(a.minY, b.minY) &&
           SameBits(a.maxX, b.maxX) && SameBits(a.maxY, b.maxY);
}

inline bool Same(const GUI::Vertex& a, const GUI::Vertex& b)
{
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.u, b.u) && SameBits(a.v, b.v) &&
           a.color == b.color;
}

struct Opening {
    OpenKey key;
    uint32_t batch = 0;
    uint32_t firstQuad = 0;
    uint32_t quads = 0;
};

}  // namespace Game::Internal
