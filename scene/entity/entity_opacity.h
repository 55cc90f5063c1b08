#pragma once
// Opacity requests: every party that wants an entity drawn partly
// transparent (the level designer, an effect, a camera looking through a
// building) holds its own request under an owner key; the entity's opacity
// is the product of all of them, limited to 0..1. The requests live in the
// entity property "opacity", which exists only while some request is held.
// The request of the null key is the designer's: the one entity files keep.
//
//     *xEntity::xOpacity::Get(this, entity) = 0.5f;   // this effect's request
//     float drawn = xEntity::xOpacity::Get(entity);   // product of all requests
//     xEntity::xOpacity::Release(this, entity);       // the property goes with the last
#include <vector>

#include "scene/entity/entity_property.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

namespace xOpacity {

// Where an owner that writes its request often keeps the request: while
// the request holds it, the request's value lives here, in the owner's own
// memory, and value points at it; the property reads it here, and nulls
// value when the request or the property goes. The keeper outlives the
// request, or releases it before it goes.
struct eKeptSlot {
    float* value = nullptr;
    // The request's value while kept.
    float held = 1.0f;
};

class SCENE_API eOpacity : public eProperty {
public:
    // One party's request; the owner is compared by identity. kept, when
    // set, holds the value (value is then the one it had when kept).
    struct eRequest {
        float& Value() { return kept ? kept->held : value; }
        float Value() const { return kept ? kept->held : value; }

        const void* owner;
        float value;
        eKeptSlot* kept = nullptr;
    };

    ~eOpacity() override;

    // A number: within 0.00001 of 1 it drops the null-key request, otherwise
    // it becomes that request's value. An empty block requests nothing.
    void Load(xIo::xSdl::eReader& reader) override;
    // The null-key request against base's (Stores tells whether it writes).
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // Whether Store writes a number: the null-key value when it differs from
    // base's, the integer 1 when only base has one; nothing otherwise.
    bool Stores(const eResource* base) const override;
    // The whole request list of the source.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    const std::vector<eRequest>& Requests() const { return requests_; }
    // The owner's request, or null.
    const float* Find(const void* owner) const;
    // The owner's request, appended with the value 1 when missing; with
    // kept, the request's value lives in it from now on.
    float* Request(const void* owner, eKeptSlot* kept = nullptr);
    // Removes the owner's first request; false when it has none.
    bool Remove(const void* owner);
    // The product of every request, limited to 0..1.
    float Product() const;

    // Registered as "opacity".
    static const eIR_Info ir_info;

private:
    // The request's value moves into the slot, which points at it.
    static void Keep(eRequest& request, eKeptSlot* kept);
    // The value comes back from the slot, which is nulled.
    static void Unkeep(eRequest& request);
    // Unkeeps every kept request.
    void Unbind();

    std::vector<eRequest> requests_;
};

// The entity's opacity: 1 without requests, else their product in 0..1.
SCENE_API float Get(const eEntity* entity);
// The owner's request slot, which the caller reads and writes: the entity's
// own property set, the property and a request of 1 are made when missing.
// Valid until requests of the entity are added or removed; a kept slot
// stays valid (or null) through those, see eKeptSlot.
SCENE_API float* Get(const void* owner, eEntity* entity, eKeptSlot* kept = nullptr);
// Removes the owner's request; the property goes with the last request.
// Nothing for an entity without the property or an unknown owner.
SCENE_API void Release(const void* owner, eEntity* entity);

// The stored (null-key) request as the entity's reflection shows it: 1 when
// there is none.
SCENE_API float Stored(const eEntity* entity);
// Sets it as the reflection does: within 0.00001 of 1 the request goes (and
// the property with the last request); any other value is stored.
SCENE_API void Stored(eEntity* entity, float value);

}  // namespace xOpacity
}  // namespace xEntity
