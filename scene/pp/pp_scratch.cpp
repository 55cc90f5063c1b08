// The pather's scratch lists by call depth.
#include "scene/pp/internal/pp_scratch.h"

#include <memory>

#include "scene/pp/pp_path.h"
#include "scene/spatial/spatial_area.h"

namespace xPather::xInternal {
namespace {

// Room the lists start with.
constexpr size_t kRoom = 8;

template <class T>
struct ePool {
    std::vector<std::unique_ptr<std::vector<T>>> lists;
    size_t depth = 0;
};

// One pool a kind of list, hidden in the library.
template <class T>
ePool<T>& Pool()
{
    static ePool<T> pool;
    return pool;
}

}  // namespace

template <class T>
eScratch<T>::eScratch()
{
    ePool<T>& pool = Pool<T>();
    if (pool.depth == pool.lists.size()) {
        pool.lists.push_back(std::make_unique<std::vector<T>>());
        pool.lists.back()->reserve(kRoom);
    }
    list_ = pool.lists[pool.depth++].get();
    list_->clear();
}

template <class T>
eScratch<T>::~eScratch()
{
    --Pool<T>().depth;
}

template class eScratch<eWaypoint>;
template class eScratch<const xSpatial::eArea*>;

}  // namespace xPather::xInternal
