// The pather's console settings.
#include "scene/pp/internal/pp_settings.h"

namespace xPather::xInternal {

// Defines the pather's shared settings, each a typed object built from its console name and a
// starting value.
xSet::eSet<int32_t> pathStat("dbg_pathStat", 0);
xSet::eSet<int32_t> pathOptimize("dbg_pathOptimize", 1);
xSet::eSet<int32_t> pathSmooth("dbg_pathSmooth", 0);
xSet::eSet<int32_t> pathHeuristic("g_pathHeuristic", 0);
// 1 << 20 is 1,048,576.
xSet::eSet<int32_t> pathGridCells("g_pathGridCells", 1 << 20);
xSet::eSet<float> pnetGridSize("g_pnetGridSize", 10.0f);
xSet::eSet<int32_t> pnetPreallocateNodes("g_pnetPreallocateNodes", 20000);
xSet::eSet<int32_t> pnetPreallocatePortals("g_pnetPreallocatePortals", 50000);

}  // namespace xPather::xInternal
