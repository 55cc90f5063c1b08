#pragma once
// Material properties: named data that a volume's material carries, each an
// object of a class registered by exact name; "physics" gives the contact
// friction and restitution.
//
//     xEntity::eMaterialProperty* p = xEntity::eMaterialProperty::E_Create("physics");
//     materialTable.E_Add(p);
//     float friction = xEntity::eMP_Physics::Get(&materialTable).friction;   // 1.0 when none
#include "io/sdl_fwd.h"
#include "scene/class_extender.h"
#include "scene/class_with_extenders.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eMaterialProperty : public eClassExtender<eMaterialProperty, 0> {
public:
    ~eMaterialProperty() override;
    // Reads the property's block; nothing in the base.
    virtual void Load(xIo::xSdl::eReader& reader);
};

// The properties of one material, by class id; a material derives from it.
using eMaterialProperties = eClassWithExtenders<eMaterialProperty>;

class SCENE_API eMP_Physics : public eMaterialProperty {
public:
    eMP_Physics() = default;
    eMP_Physics(const eMP_Physics&) = default;
    eMP_Physics& operator=(const eMP_Physics&) = default;

    // The material's "physics" property, or the shared default.
    static const eMP_Physics& Get(const eMaterialProperties* material);

    // "friction" and "restitution"; other items are skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    eMaterialProperty* E_Copy() const override { return new eMP_Physics(*this); }
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    static const eIR_Info ir_info;
    // Friction 1.0, restitution 0.3.
    static const eMP_Physics dummy;

    float friction = 1.0f;
    float restitution = 0.3f;
};

}  // namespace xEntity

CLASS_EXTENDER_DECLARE(SCENE_API, xEntity::eMaterialProperty, 0);
