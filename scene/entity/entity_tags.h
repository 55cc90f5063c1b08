#pragma once
// Tags on entities: names a designer or a script gives entities so that
// they can be found again by name ("bridge_guards", "wave_2"). An entity's
// tags live in its property "tags"; the scene extender "tagged_entities"
// keeps the tagged entities of the scene, in the order they were first
// tagged, and answers the queries. Each query gives its own list, so one
// may run while the caller walks another's result.
//
//     xEntity::Tagged(guard, eTag("bridge_guards"), true);
//     for (xEntity::eEntity* e : xEntity::GetEntitiesByTag(eTag("bridge_guards")))
//         for (xEntity::eEntity* other : xEntity::GetEntitiesByTags({eTag("wave_2")})) ...
#include <vector>

#include "loombase/tag.h"
#include "scene/entity/entity_delivery.h"
#include "scene/entity/entity_property.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// The property "tags": the entity's tags in insertion order, each once.
class SCENE_API eEntityTags : public eProperty {
public:
    ~eEntityTags() override;

    // A tag list (its names taken as they are).
    void Load(xIo::xSdl::eReader& reader) override;
    // The tag list, as its difference from base's when there is a base.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // The source's list.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    std::vector<eTag> tags;

    // Registered as "tags".
    static const eIR_Info ir_info;
};

// The scene extender "tagged_entities": every entity tagged through Tags,
// each once, in the order of its first tagging. A tagged entity that is
// destroyed leaves the list.
class SCENE_API eTaggedEntities final : public xScene::eExtender, public xDelivery::eReceiver {
public:
    // Stops following the entities still listed.
    ~eTaggedEntities() override;
    // The scene goes: the entities still listed are no longer followed.
    void Destroy() override;

    const std::vector<eEntity*>& Entities() const { return entities_; }
    // Lists the entity and follows its destruction; nothing when listed.
    void Add(eEntity* entity);
    // Unlists the entity and stops following it; nothing when not listed.
    void Remove(eEntity* entity);
    // A destroyed entity leaves the list.
    void HandleSignal(const xDelivery::eInfo& info) override;

    SCENE_EXTENDER_KIND(eTaggedEntities);

private:
    std::vector<eEntity*> entities_;
};

// The entity's tags; the shared empty list for an entity without (or null).
SCENE_API const std::vector<eTag>& Tags(const eEntity* entity);
// Whether the entity holds the tag.
SCENE_API bool Tagged(const eEntity* entity, const eTag& tag);
// Replaces the entity's tags: a non-empty list makes the property and lists
// the entity with the scene's tagged entities, an empty one deletes the
// property and unlists it. Either way NC_UpdateModifiers follows.
SCENE_API void Tags(eEntity* entity, const std::vector<eTag>& tags);
// Adds the tag when absent (on) or removes its first occurrence, through
// Tags; the empty tag is ignored.
SCENE_API void Tagged(eEntity* entity, const eTag& tag, bool on);

// Appends to out every tag of the scene's tagged entities that out lacks.
SCENE_API void GetAllTags(std::vector<eTag>& out);
// The tagged entities that hold the tag, in list order.
SCENE_API std::vector<eEntity*> GetEntitiesByTag(const eTag& tag);
// The tagged entities that hold every tag of tags (all of them for an empty
// list), in list order.
SCENE_API std::vector<eEntity*> GetEntitiesByTags(const std::vector<eTag>& tags);

}  // namespace xEntity
