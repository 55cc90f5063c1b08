// The obstacle-id table of the networks, and the bridge from the zones on
// the path storage to the networks built over them.
#include "scene/pp/pp_network_mapper.h"

#include <algorithm>

#include "base/debug.h"

namespace xPather::xNetwork {
namespace {

constexpr const char* kFile = "pp_network_mapper";
constexpr xDebug::eWhere kWidth{kFile, 1};
constexpr xDebug::eWhere kSize{kFile, 2};
constexpr xDebug::eWhere kRange{kFile, 3};

}  // namespace

void eObstacleMap::Init(int width, int rows)
{
    if (width < 1)
        xDebug::Error(kWidth, "pp_network.obstacle_map: positive width required");
    if (rows < 0)
        xDebug::Error(kSize, "pp_network.obstacle_map: initial size must be >= 0");
    Clear();
    width_ = width;
    size_ = rows;
    rows_.assign(size_t(rows) * size_t(width), -1);
    for (int id = rows - 1; id >= 0; --id)
        free_.push_back(id);
}

void eObstacleMap::Clear()
{
    size_ = width_ = 0;
    rows_.clear();
    free_.clear();
}

int eObstacleMap::Take()
{
    if (!free_.empty()) {
        const int id = free_.back();
        free_.pop_back();
        return id;
    }
    rows_.resize(rows_.size() + size_t(width_), -1);
    return size_++;
}

void eObstacleMap::Release(int id)
{
    // Ids never handed out, and ids free already, stay as they are: a
    // second release must not give one id to two obstacles.
    if (id < 0 || id >= size_ || std::find(free_.begin(), free_.end(), id) != free_.end())
        return;
    std::fill(rows_.begin() + std::ptrdiff_t(size_t(id) * size_t(width_)),
              rows_.begin() + std::ptrdiff_t(size_t(id + 1) * size_t(width_)), -1);
    free_.push_back(id);
}

int* eObstacleMap::Row(int id)
{
    if (id < 0 || id >= size_)
        xDebug::Error(kRange, "pp_network.obstacle_map: id out of range");
    return width_ == 0 ? nullptr : &rows_[size_t(id) * size_t(width_)];
}

}  // namespace xPather::xNetwork
