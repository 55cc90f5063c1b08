// The entity property "occlusion": its detectors and classes.
#include "scene/spatial/spatial_view_occlusion.h"

#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/effect/occlusion.h"
#include "scene/entity/entity.h"

FLEXIBLE_FLAGS(SCENE_API, xSpatial::xView::eOcclusionClasses);

namespace xSpatial::xView {
namespace {

// Reported where the engine's flag reader reports.
constexpr xDebug::eWhere kInvalidClass{"flexibleflags_serialize", 23};

}  // namespace

eOcclusion::eOcclusion()
    : view_(new xRender::xOcclusion::eDetector), shadow_(new xRender::xOcclusion::eDetector)
{
}

eOcclusion::~eOcclusion()
{
    // A box still queued keeps its detector until the layer or the
    // read-back lets go of it.
    view_->Release();
    shadow_->Release();
}

void eOcclusion::Load(xIo::xSdl::eReader& reader)
{
    const auto& definition = eOcclusionClasses::Definition();
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        const string name = it.Token().text;
        const bool on = reader.GetBool();
        const int id = definition.Find(name.c_str());
        if (id == eOcclusionClasses::None)
            xDebug::Error(kInvalidClass,
                          format("%1%: Invalid flag for %2%") % name % xDebug::TypeName(typeid(eOcclusionClasses)));
        classes.Flag(id, on);
    }
}

bool eOcclusion::Stores(const eResource*) const { return false; }

void eOcclusion::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    if (source && source != this)
        classes = static_cast<const eOcclusion*>(source)->classes;
}

eResource* eOcclusion::NewObject(unsigned long) const { return new eOcclusion; }

eOcclusion* eOcclusion::Of(const xEntity::eEntity* entity)
{
    return entity ? static_cast<eOcclusion*>(entity->Properties()->E_Get(ir_info.id)) : nullptr;
}

eOcclusion& eOcclusion::Give(xEntity::eEntity& entity)
{
    if (eOcclusion* present = Of(&entity))
        return *present;
    auto* made = new eOcclusion;
    entity.CreateProperties()->E_Add(made);
    return *made;
}

}  // namespace xSpatial::xView
