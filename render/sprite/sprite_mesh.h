#pragma once
// The sprite mesh pool: sprites write their vertices into a few large
// shared vertex buffers, and each draw becomes a primitive naming a range
// of one pool mesh. The pool grows on demand up to "spriteMeshMaxCount"
// meshes of "r_spriteMeshSize" sprites; the "sprite.mesh" operation
// (sprite_mesh_op.h) empties it every frame.
//
//     if (xRender::xSprite::eVertex* v = xRender::xSprite::MeshAlloc(1)) {
//         sprite->UpdateVertices(v, nullptr);
//         xRender::xSprite::MeshEnd(primitive, -1, true);   // queued in its layer
//     }
//     xRender::xSprite::MeshFrameEnd();                      // once per frame
#include "base/string.h"
#include "render/render_api.h"
#include "render/sprite/sprite_types.h"

namespace xRender {
class ePrimitive;
}

namespace xRender::xSprite {

// Room for count sprites (4 x count vertices), or null: with a warning
// when count exceeds a mesh or the mesh limit is reached, quietly for a
// count below 1 or without a device.
RENDER_API eVertex* MeshAlloc(int count);
// Binds the last allocation (count > 0: that many sprites of it) to the
// primitive, which takes a reference to the mesh; insert hands the
// primitive over and queues it (deleted when there is nothing to bind).
RENDER_API void MeshEnd(ePrimitive* primitive, int count, bool insert);
// Sprites still free in the current mesh; a whole mesh when it is full or
// there is none.
RENDER_API int MeshAvailableCount();
// Sprites per mesh.
RENDER_API int MeshMaxSize();
// Starts a run of allocations that shares its meshes with nothing after
// it: a used current mesh is left for the next one. False when no mesh may
// be made.
RENDER_API bool MeshBeginExclusive();
// Ends the run: its meshes are unlocked (drawable now) and the next
// allocation takes a fresh mesh.
RENDER_API void MeshEndExclusive();
// The frame's end: the use of each mesh is kept for MeshStatistics, every
// mesh is unlocked and empty, the first is current.
RENDER_API void MeshFrameEnd();
// The current mesh is the first, no run and no pending count.
RENDER_API void MeshSetUp();
// Lets go of every mesh; they are made again on demand.
RENDER_API void MeshRelease();
// "<meshes>x<size>, <sprites> (<use>%,<use>%)": the last frame's use.
RENDER_API string MeshStatistics();

}  // namespace xRender::xSprite
