// The spatial scene extender and the main storage's queries.
#include "scene/spatial/spatial_extender.h"

#include <algorithm>

namespace xSpatial {
namespace {

constexpr int32_t kLast = -100000;

}  // namespace

eSpatialExtender::eSpatialExtender() = default;

eSpatialExtender::~eSpatialExtender() = default;

xScene::eExtender::eQuantInfo eSpatialExtender::QuantInfo() const { return {xScene::ESQO_BeforeEntities, kLast}; }

eStorage* MainStorage()
{
    eSpatialExtender* spatial = eSpatialExtender::Get();
    return spatial ? &spatial->Main() : nullptr;
}

eStorage* PathStorage()
{
    eSpatialExtender* spatial = eSpatialExtender::Get();
    return spatial ? &spatial->Path() : nullptr;
}

std::vector<const eArea*> _IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask,
                                         const xEntity::eEntity* exclude)
{
    std::vector<const eArea*> found;
    eStorage* storage = MainStorage();
    if (!bound || !storage)
        return found;
    // An area of kind 0 that is never filed: the storage tests every area.
    const eArea probe(*storage, const_cast<xGeometry::eBoundingObject*>(bound), 0, mask);
    probe.Intersect(found, 0);
    if (exclude)
        std::erase_if(found, [exclude](const eArea* area) { return area->Owner() == exclude; });
    return found;
}

std::vector<xEntity::eEntity*> IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask,
                                             const xEntity::eEntity* exclude)
{
    std::vector<xEntity::eEntity*> owners;
    for (const eArea* area : _IntersectMain(bound, mask, exclude))
        if (area->Owner() && std::find(owners.begin(), owners.end(), area->Owner()) == owners.end())
            owners.push_back(area->Owner());
    return owners;
}

}  // namespace xSpatial
