#pragma once
// The entity property "occlusion": what the view pyramid asks of an entity
// whether other geometry hides it. Two occlusion detectors, one for the
// view volume and one for the shadow volume, made with the property and
// released with it; and 32 occlusion classes, named by the flag family
// eOcclusionClasses, whose names other code registers. An entity whose
// classes meet the pyramid's mask is never skipped as hidden.
//
//     {.occlusion {always_seen true} {tree false}}
//
//     if (const eOcclusion* o = eOcclusion::Of(entity)) o->View()->NeedUpdate() ...
#include <cstdint>

#include "base/flexible_flags.h"
#include "scene/entity/entity_property.h"
#include "scene/scene_api.h"

namespace xRender::xOcclusion {
class eDetector;
}
namespace xEntity {
class eEntity;
}

namespace xSpatial::xView {

struct FFS_OCCLUSIONCLASSES;
using eOcclusionClasses =
    xFlexibleFlags::eFlexibleFlags<FFS_OCCLUSIONCLASSES, xFlexibleFlags::eSolidStorage<uint32_t, int>>;

}  // namespace xSpatial::xView

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xSpatial::xView::eOcclusionClasses);

namespace xSpatial::xView {

class SCENE_API eOcclusion : public xEntity::eProperty {
public:
    eOcclusion();
    ~eOcclusion() override;
    eOcclusion(const eOcclusion&) = delete;
    eOcclusion& operator=(const eOcclusion&) = delete;

    // Items of a class name and a bool: the class's bit set or cleared. A
    // name that is no class is reported.
    void Load(xIo::xSdl::eReader& reader) override;
    // Nothing of it is written.
    bool Stores(const eResource* base) const override;
    // The classes of the source; the detectors stay this one's own.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    xRender::xOcclusion::eDetector* View() const { return view_; }
    xRender::xOcclusion::eDetector* Shadow() const { return shadow_; }
    uint32_t Classes() const { return classes.Bits(); }

    // The entity's property, or null.
    static eOcclusion* Of(const xEntity::eEntity* entity);
    // The entity's property, made when it has none.
    static eOcclusion& Give(xEntity::eEntity& entity);

    static const eIR_Info ir_info;
    eOcclusionClasses classes;

private:
    xRender::xOcclusion::eDetector* view_;
    xRender::xOcclusion::eDetector* shadow_;
};

}  // namespace xSpatial::xView
