#pragma once
// The land the pather walks, and the walk itself over one heightmap. The
// tests and the benchmark reach the walk here; tests may stand a heightmap
// of their own in for the scene's.
//
//     const xScene::xLand::eHeightmap* previous = xPather::xInternal::SetLand(&map);
//     float cost = xPather::xInternal::LandStep(&map, profile, from, to);
//     xPather::xInternal::SetLand(previous);
#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xScene::xLand {
class eHeightmap;
}

namespace xPather {
class eProfile;
}

namespace xPather::xInternal {

// The stand-in when one is set, else the scene land's working heightmap;
// null without a land or with an empty heightmap.
SCENE_API const xScene::xLand::eHeightmap* Land();
// Stands the heightmap in (null: none) and answers the one before. Only
// tests set one.
SCENE_API const xScene::xLand::eHeightmap* SetLand(const xScene::xLand::eHeightmap* land);

// The land cost from from to to over the heightmap's level 0 (null: 1 a
// unit): each node crossed charges (1 + terrain + slope cost) for the
// length inside it, 100000 as soon as one is impassable; nodes outside
// the grid read the nearest border node.
SCENE_API float LandStep(const xScene::xLand::eHeightmap* land, const eProfile& profile, const Vec2& from,
                         const Vec2& to);

}  // namespace xPather::xInternal
