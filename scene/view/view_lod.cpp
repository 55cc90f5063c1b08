// Choosing the level of detail of an entity, and the entity's class.
#include "scene/view/view_lod.h"

#include "geometry/vec3.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"

namespace xView::xLod {
namespace {

// Picks the level record for an entity from its camera distance and the global model quality, and
// keeps the entity's level list as a property on it. GetInfo fetches the list through Get and
// passes it with the distance to Select. The property holds a plain pointer that is not freed
// here, so the list must outlive it.
const eLodClass* PropertyOf(const xEntity::eEntity* entity)
{
    return entity ? static_cast<const eLodClass*>(entity->Properties()->E_Get(eLodClass::ir_info.id)) : nullptr;
}

const eControl* ControlOf(const eResource* base)
{
    return base ? static_cast<const eLodClass*>(base)->control : nullptr;
}

}  // namespace

const eInfo level0;
int modelQuality = 0;

const eInfo* Select(const eControl& control, float distance, int quality)
{
    size_t passed = 0;
    // A level starts exactly at its distance. With levels at 10 and 30, distance 15 passes one:
    // quality 0 gives the level at 10, quality 1 the one at 30. At distance 5, quality 0 gives
    // level0 and quality 1 the level at 10.
    while (passed < control.size() && control[passed].distance <= distance)
        ++passed;
    const size_t level = passed + static_cast<size_t>(quality);
    // A class without levels has nothing coarser to give.
    if (level == 0 || control.empty())
        return &level0;
    // Levels count from 1 here, and the cap keeps the added quality step from running past the
    // last one.
    return &control[(level < control.size() ? level : control.size()) - 1];
}

const eControl* Get(const xEntity::eEntity* entity)
{
    const eLodClass* property = PropertyOf(entity);
    return property ? property->control : nullptr;
}

void Set(xEntity::eEntity* entity, const eControl* control)
{
    auto* property = const_cast<eLodClass*>(PropertyOf(entity));
    if (!property) {
        property = new eLodClass;
        entity->CreateProperties()->E_Add(property);
    }
    property->control = control;
}

const eInfo* GetInfo(const xEntity::eEntity* entity)
{
    const eControl* control = Get(entity);
    if (!control)
        return nullptr;
    // Without a perspective camera the distance is measured from the world's origin.
    const Vec3 eye = xRender::cameraPerspective ? xRender::cameraPerspective->Origin() : Vec3::ZERO;
    return Select(*control, (entity->Position() - eye).Norm(), modelQuality);
}

void eLodClass::Load(xIo::xSdl::eReader& reader)
{
    const eClass* found = eClasses::Get().Find(reader.GetString());
    control = found ? &found->levels : nullptr;
}

bool eLodClass::Stores(const eResource* base) const { return control != nullptr && control != ControlOf(base); }

void eLodClass::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    if (!Stores(base))
        return;
    // A list that belongs to no loaded class has no name, so nothing is written for it.
    if (const eClass* owner = eClasses::Get().Owner(control))
        writer << owner->name;
}

void eLodClass::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    // The instance shares the source's list; the levels themselves are not copied.
    if (source && source != this)
        control = ControlOf(source);
}

eResource* eLodClass::NewObject(unsigned long) const { return new eLodClass; }

}  // namespace xView::xLod
