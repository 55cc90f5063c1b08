#pragma once
// The scene's local entities: entities that exist on this machine only,
// such as an editor's marker. A local entity is spawned and shown like any
// other, but it keeps out of everything the participants of a game share:
// its id comes from the local range (xEntity::eLocalIds), its spawn draws
// from a generator of its own, it is not listed among the scene's entities
// (so it is neither synchronised, quanted nor stored) and it never takes a
// synchronised id. Deleted ones are destroyed with the scene's purge; the
// rest go with the scene.
//
//     xEntity::eEntity* marker = xScene::SpawnLocal(xEntity::eSpawn(xRaw::eId("[flag]")).Position(where));
//     xEntity::Delete(marker, xEntity::DM_PLAIN);   // gone at the next purge
#include <vector>

#include "loombase/randomizer.h"
#include "scene/entity/entity_local_ids.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
class eSpawn;
}  // namespace xEntity

namespace xScene {

class eScene;

class SCENE_API eLocalEntities {
public:
    eLocalEntities() = default;
    eLocalEntities(const eLocalEntities&) = delete;
    eLocalEntities& operator=(const eLocalEntities&) = delete;

    // The builder's entity, made and spawned as a local entity of the
    // scene; null when the builder spawns nothing or the local ids are all
    // taken (a warning).
    xEntity::eEntity* Spawn(eScene& scene, xEntity::eSpawn& spawn);
    // Whether the entity is one of these.
    bool Holds(const xEntity::eEntity* entity) const;
    // The deleted ones destroyed, their ids free again.
    void Purge(eScene& scene);
    // All of them destroyed (the scene goes).
    void Clear(eScene& scene);

    const std::vector<xEntity::eEntity*>& Entities() const { return entities_; }
    const xEntity::eLocalIds& Ids() const { return ids_; }

private:
    void Remove(eScene& scene, xEntity::eEntity* entity);

    std::vector<xEntity::eEntity*> entities_;
    xEntity::eLocalIds ids_;
    // What the local spawns draw from, never the synchronised generator.
    xRnd::eRandomizer random_;
};

// The builder's entity spawned as a local entity of the current scene; null
// outside a scene, where the builder is used up and spawns nothing.
SCENE_API xEntity::eEntity* SpawnLocal(xEntity::eSpawn& spawn);
SCENE_API xEntity::eEntity* SpawnLocal(xEntity::eSpawn&& spawn);

}  // namespace xScene
