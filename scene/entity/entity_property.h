#pragma once
// Properties: named data objects attached to an entity without any
// notification traffic. Property classes register under a name and are
// created by exact name; an entity keeps its properties in an eProperties
// set indexed by class id, and shares one empty set until it asks for its
// own (eEntity::CreateProperties).
//
//     class ePushing : public xEntity::eProperty {
//         const eIR_Info& E_StaticInfo() const override { return ir_info; }
//         eResource* NewObject(unsigned long) const override { return new ePushing; }
//         static const eIR_Info ir_info;
//     };
//     const xEntity::eProperty::eIR_Info ePushing::ir_info("pushing", [] () -> xEntity::eProperty* { return new ePushing; });
//
//     entity->CreateProperties()->E_Add(xEntity::eProperty::E_Create("pushing"));
#include "loombase/resource.h"
#include "io/sdl_fwd.h"
#include "scene/class_extender.h"
#include "scene/class_with_extenders.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

class SCENE_API eProperty : public eResource, public eClassExtender<eProperty, 0> {
public:
    ~eProperty() override;

    // A copy made through the resource instancing (a private instance).
    eProperty* E_Copy() const override;
    // Whether Store against base writes anything; a property that has
    // nothing to say gets no block at all. True in the base.
    virtual bool Stores(const eResource* base) const;
    // Removes this property's class from the entity's own set.
    void Delete(eEntity* entity);
};

}  // namespace xEntity

CLASS_EXTENDER_DECLARE(SCENE_API, xEntity::eProperty, 0);

namespace xEntity {

// The property set of an entity; it owns its properties.
class SCENE_API eProperties : public eClassWithExtenders<eProperty> {
public:
    ~eProperties() override;

    // One block per property, in id order, named "." and the class name (a
    // quoted name); the base's property of the same id is the base of each.
    void Store(xIo::xSdl::eWriter& writer, const eProperties* base) const;
    // Takes an item whose name is "." and a class name: the property of that
    // class (made when the set has none) reads the item. False for any other
    // item, or a class nobody registered, which the walk then reports.
    bool LoadBlock(xIo::xSdl::eReaderIterator& item);

    // The one set without properties that every new entity points to.
    static eProperties* Empty();
};

}  // namespace xEntity
