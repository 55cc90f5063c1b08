// Choosing the level of detail of an entity.
#include "scene/view/view_lod.h"

#include "geometry/vec3.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"

namespace xView::xLod {

const eInfo level0;

const eInfo* Select(const eControl& control, float distance, int quality)
{
    size_t passed = 0;
    while (passed < control.size() && control[passed].distance <= distance)
        ++passed;
    const size_t level = passed + static_cast<size_t>(quality);
    // A class without levels has nothing coarser to give.
    if (level == 0 || control.empty())
        return &level0;
    return &control[(level < control.size() ? level : control.size()) - 1];
}

const eControl* Get(const xEntity::eEntity*) { return nullptr; }

const eInfo* GetInfo(const xEntity::eEntity* entity)
{
    const eControl* control = Get(entity);
    if (!control)
        return nullptr;
    const Vec3 eye = xRender::cameraPerspective ? xRender::cameraPerspective->Origin() : Vec3::ZERO;
    return Select(*control, (entity->Position() - eye).Norm(), 0);
}

}  // namespace xView::xLod
