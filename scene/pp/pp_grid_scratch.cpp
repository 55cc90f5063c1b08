// The storage of grid searches by depth.
#include "scene/pp/internal/pp_depth_pool.h"
#include "scene/pp/internal/pp_grid_scratch.h"

namespace xPather::xInternal {
namespace {

eDepthPool<eGridScratch>& Pool()
{
    static eDepthPool<eGridScratch> pool;
    return pool;
}

}  // namespace

eGridLease::eGridLease() : scratch_(Pool().Take()) {}

eGridLease::~eGridLease() { Pool().Give(); }

size_t GridCellsHeld()
{
    const eGridScratch* first = Pool().First();
    return first ? first->cells.size() : 0;
}

}  // namespace xPather::xInternal
