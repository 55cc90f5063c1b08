// The storage of grid searches by depth.
#include <memory>

#include "scene/pp/internal/pp_grid_scratch.h"

namespace xPather::xInternal {
namespace {

struct eGridPool {
    std::vector<std::unique_ptr<eGridScratch>> sets;
    size_t depth = 0;
};

eGridPool& Pool()
{
    static eGridPool pool;
    return pool;
}

}  // namespace

eGridLease::eGridLease()
{
    eGridPool& pool = Pool();
    if (pool.depth == pool.sets.size())
        pool.sets.push_back(std::make_unique<eGridScratch>());
    scratch_ = pool.sets[pool.depth++].get();
}

eGridLease::~eGridLease() { --Pool().depth; }

size_t GridCellsHeld()
{
    const eGridPool& pool = Pool();
    return pool.sets.empty() ? 0 : pool.sets[0]->cells.size();
}

}  // namespace xPather::xInternal
