// The spatial scene extender and the main storage's queries.
#include "scene/spatial/spatial_extender.h"

#include <algorithm>

#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"

namespace xSpatial {
namespace {

constexpr int32_t kLast = -100000;
constexpr int32_t kCapacity = 2000;

}  // namespace

eSpatialExtender::eSpatialExtender()
{
    // A further event needs both a SetHandler call here and a branch in HandleEvent, which ignores
    // ids it does not name.
    SetHandler(xScene::EVENT_INIT_BEGIN);
    SetHandler(xScene::EVENT_DESTROYED);
}

eSpatialExtender::~eSpatialExtender() = default;

// Runs from Init and again on EVENT_INIT_BEGIN, so the second run calls Create on storages that
// are already prepared.
void eSpatialExtender::CreateStorages()
{
    // The rectangle packs two corners: (0, 0, 640, 480) gives a box from (0, 0) to (640, 480).
    const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
    const xGeometry::eBoxGeneric<Vec2> box{Vec2(world.x, world.y), Vec2(world.z, world.w)};
    main_.Create(box, kCapacity);
    path_.Create(box, kCapacity);
}

// Areas are filed as soon as the scene exists; the initialisation event
// brings the bounds of the loaded map.
void eSpatialExtender::Init() { CreateStorages(); }

void eSpatialExtender::Quant() { main_.Collide(); }

xScene::eExtender::eQuantInfo eSpatialExtender::QuantInfo() const { return {xScene::ESQO_BeforeEntities, kLast}; }

void eSpatialExtender::HandleEvent(eEvent& event)
{
    const uint32_t id = static_cast<uint32_t>(event);
    if (id == xScene::EVENT_INIT_BEGIN)
        CreateStorages();
    else if (id == xScene::EVENT_DESTROYED) {
        // Both storages are members: Destroy leaves the objects themselves in place, and they live
        // as long as the extender.
        main_.Destroy();
        path_.Destroy();
    }
}

// Looks the extender up on each call, so callers test for null each time rather than keep the
// pointer from one scene to the next.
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
    // Tested before the probe is built, since that dereferences storage.
    if (!bound || !storage)
        return found;
    // An area of kind 0 that is never filed: the storage's pyramid answers.
    const eArea probe(*storage, const_cast<xGeometry::eBoundingObject*>(bound), 0, mask);
    probe.Intersect(found, 0);
    // Without this test a null exclude would equal the null Owner() of ownerless areas and drop
    // them.
    if (exclude)
        std::erase_if(found, [exclude](const eArea* area) { return area->Owner() == exclude; });
    return found;
}

std::vector<xEntity::eEntity*> IntersectMain(const xGeometry::eBoundingObject* bound, uint32_t mask,
                                             const xEntity::eEntity* exclude)
{
    std::vector<xEntity::eEntity*> owners;
    // Ownerless areas are skipped; areas owned by A, B, A and nobody give {A, B}. The search is
    // linear in the owners found so far.
    for (const eArea* area : _IntersectMain(bound, mask, exclude))
        if (area->Owner() && std::find(owners.begin(), owners.end(), area->Owner()) == owners.end())
            owners.push_back(area->Owner());
    return owners;
}

}  // namespace xSpatial
