// The storage of network searches by depth.
#include "scene/pp/internal/pp_depth_pool.h"
#include "scene/pp/internal/pp_network_scratch.h"

namespace xPather::xInternal {
namespace {

eDepthPool<eNetworkScratch>& Pool()
{
    static eDepthPool<eNetworkScratch> pool;
    return pool;
}

}  // namespace

eNetworkLease::eNetworkLease() : scratch_(Pool().Take()) {}

eNetworkLease::~eNetworkLease() { Pool().Give(); }

size_t eNetworkLease::Depth() { return Pool().Depth(); }

}  // namespace xPather::xInternal
