#pragma once
// A run of queries of the main storage for shapes near one another, made
// while nothing in the storage changes (a run of placement tests): each is
// answered from the pyramid's leaves that a region around the first shape
// meets, without the walk down the tree, and answers as _IntersectMain
// does. A shape outside the region, another mask or any change of the
// storage's pyramid gathers the leaves again.
//
//     xSpatial::eNearQueries near(64);          // the first box grown by 64
//     for (const auto& candidate : candidates) {
//         near.IntersectMain(&candidate, ~0u, self, found);
//         ...
//     }
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_area_pyramid.h"

namespace xEntity {
class eEntity;
}

namespace xSpatial {

class SCENE_API eNearQueries {
public:
    // The region of a run stands grow beyond the box of the shape that
    // starts it, on every axis.
    explicit eNearQueries(float grow);

    // found becomes _IntersectMain(bound, mask, exclude).
    void IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask, const xEntity::eEntity* exclude,
                       std::vector<const eArea*>& found);

private:
    float grow_;
    const xArea::ePyramid* pyramid_ = nullptr;
    uint64_t stamp_ = 0;
    uint32_t mask_ = 0;
    xGeometry::eBox3 region_{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    std::vector<xArea::ePyramid::eIndex> leaves_;
};

}  // namespace xSpatial
