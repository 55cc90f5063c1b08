#pragma once
// Sprite collections: sprites anchored at points of the world and painted
// flat on the dialog layer, each at the screen point of its anchor (names
// over heads, markers). Owners file their sprites under a key of their own
// (an address); the scene paints all collections once a frame, in key
// order and in each collection's order.
//
//     xRender::xSprite::CollectionInsert(this, marker, Vec3(10, 4, 2));   // again: moves it
//     ... the scene paints its entities ...
//     xRender::xSprite::CollectionsPaint();
//     xRender::xSprite::CollectionRemove(this, marker);
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender::xSprite {

class eSprite;

// Files the sprite (a reference is taken) at the position under the key;
// a sprite already there only moves.
RENDER_API void CollectionInsert(const void* key, eSprite* sprite, const Vec3& position);
// Takes the sprite out of the key's collection, releasing it; nothing
// when either is missing.
RENDER_API void CollectionRemove(const void* key, eSprite* sprite);
// Draws every filed sprite on the dialog layer at the screen point of its
// anchor: the perspective camera's projection taken back through the
// parallel camera.
RENDER_API void CollectionsPaint();

}  // namespace xRender::xSprite
