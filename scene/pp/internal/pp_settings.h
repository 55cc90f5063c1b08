#pragma once
// The pather's console settings, defined in pp_settings.cpp.
#include <cstdint>

#include "base/set.h"
#include "scene/scene_api.h"

namespace xPather::xInternal {

// "dbg_pathStat": a grid search writes its cell count and how much of the
// grid it expanded.
SCENE_LOCAL extern xSet::eSet<int32_t> pathStat;
// "dbg_pathOptimize": planned paths drop the waypoints a straight move
// skips (1 by default).
SCENE_LOCAL extern xSet::eSet<int32_t> pathOptimize;
// "dbg_pathSmooth": how many smoothing passes a grid path gets.
SCENE_LOCAL extern xSet::eSet<int32_t> pathSmooth;
// "g_pathHeuristic": a grid path writes its distance, cost and their ratio.
SCENE_LOCAL extern xSet::eSet<int32_t> pathHeuristic;
// "g_pathGridCells": the most cells a grid search lays out; a larger search
// box is not searched.
SCENE_LOCAL extern xSet::eSet<int32_t> pathGridCells;
// "g_pnetGridSize": the side of a path network cell in world units.
SCENE_LOCAL extern xSet::eSet<float> pnetGridSize;
// "g_pnetPreallocateNodes" and "g_pnetPreallocatePortals": the node and
// portal capacity a network reserves when it is built.
SCENE_LOCAL extern xSet::eSet<int32_t> pnetPreallocateNodes;
SCENE_LOCAL extern xSet::eSet<int32_t> pnetPreallocatePortals;

}  // namespace xPather::xInternal
