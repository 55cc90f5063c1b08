#pragma once
// The entity property "pushing": the mass of everything the entity pushed
// against or was pushed by in the current quant, summed by the collision
// processing. It starts afresh at its first use in a new quant, so a
// reader sees this quant's contacts, or 0.
//
//     xEntity::ePushing::Create(unit)->Add(xEntity::Mass(other));
//     float against = xEntity::ePushing::Get(unit)->Mass();   // 0 without contacts
#include <cstdint>

#include "scene/entity/entity_property.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API ePushing : public eProperty {
public:
    ePushing() = default;

    // This quant's mass.
    float Mass()
    {
        Update();
        return mass_;
    }
    void Add(float mass)
    {
        Update();
        mass_ += mass;
    }
    uint32_t Quant() const { return quant_; }

    // The entity's property, or null.
    static ePushing* Find(const eEntity* entity);
    // The entity's property, or a shared one of mass 0.
    static ePushing* Get(const eEntity* entity);
    // The entity's property, made and attached when missing.
    static ePushing* Create(eEntity* entity);
    static ePushing* New(eEntity* entity) { return Create(entity); }

    eResource* NewObject(unsigned long) const override { return new ePushing; }
    void MakeInstance(const eResource* source, unsigned long key) override;
    // Nothing of a quant's sum is stored.
    bool Stores(const eResource*) const override { return false; }
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    // Registered as "pushing".
    static const eIR_Info ir_info;

protected:
    // A new quant resets the mass.
    void Update();

private:
    float mass_ = 0;
    uint32_t quant_ = 0;
};

}  // namespace xEntity
