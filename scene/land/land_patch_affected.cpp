// The entities on changed ground, and their placing again.
#include "scene/land/land_patch_affected.h"

#include "geometry/dispatch.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/land/land_patch_extender.h"
#include "scene/scene/scene.h"

namespace xEntity {
namespace {

// Set while Update places entities: placing one may change the ground
// again, whose own update must not run inside this one.
bool updating = false;

}  // namespace

eAffectedEntities::eAffectedEntities(const xGeometry::eBoundingObject* bound)
{
    if (!bound || !xScene::eScene::the)
        return;
    for (eEntity* entity : xScene::eScene::the->Entities()) {
        if (!entity->Visible() || !entity->Skeleton())
            continue;
        const xGeometry::eBox3& volume = entity->Skeleton()->ViewVolume();
        const xGeometry::eBox2 ground{Vec2(volume.min.x, volume.min.y), Vec2(volume.max.x, volume.max.y)};
        if (xGeometry::Intersecting(*bound, ground))
            Add(entity);
    }
}

eAffectedEntities::~eAffectedEntities() { Update(); }

void eAffectedEntities::Add(eEntity* entity)
{
    if (!entity || entity->ExtenderFind(eLandExtender::FastId()) || Linked(entity))
        return;
    Matrix34 delta;
    entity->GetPlacementDelta(delta);
    entities_.push_back(entity);
    placements_.push_back(delta);
}

void eAffectedEntities::Update()
{
    if (!updating) {
        updating = true;
        try {
            for (size_t i = 0; i < entities_.size(); ++i)
                entities_[i]->AdjustPlacement(placements_[i], nullptr);
        } catch (...) {
            updating = false;
            throw;
        }
        updating = false;
    }
    entities_.clear();
    placements_.clear();
}

}  // namespace xEntity
