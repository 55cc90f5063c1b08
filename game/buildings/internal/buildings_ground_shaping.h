#pragma once
// The land work of a build ground: the land mesh flattened to a height
// inside an oriented area and blended into the land around it, the
// heightmap laid on the flattened triangles.
//
//     Game::ShapeGround(*land->Mesh(), land->OriginalHeightmap(), area, owner->Position().z);
#include "game/game_api.h"

namespace xBigMesh {
class eBigMesh;
}
namespace xGeometry {
struct eObb2;
}
namespace xScene::xLand {
class eHeightmap;
}
struct Vec3;

namespace Game {

// The mesh's vertices stand at (x, −y, z) for the world's (x, y, z). A
// vertex inside the area goes to height h; one outside within one falloff
// (half the larger half extent, at least 3) of its edge is blended toward h
// by its distance; each is changed once. A triangle whose last corner lies
// inside or within 1.2 falloffs is laid into the heightmap (none: skipped).
// Indices past the vertices are passed over. Whether a vertex changed; the
// mesh is then marked changed.
GAME_API bool ShapeGround(xBigMesh::eBigMesh& mesh, xScene::xLand::eHeightmap* heightmap,
                          const xGeometry::eObb2& area, float h);
// Every node of the heightmap inside the world triangle (by its three
// sub-areas, within 0.001 of its own) takes the triangle's plane's height
// there, kept inside the heightmap's 16-bit range.
GAME_API void FlattenUnderTriangle(xScene::xLand::eHeightmap& heightmap, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace Game
