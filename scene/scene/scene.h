#pragma once
// The scene: the one live world of the process. It holds every entity and
// its scene extenders, hands out entity and actor ids (remapping the ids
// read from a file that are taken already), and runs each quant: the
// extenders of order 1, NC_QuantBefore to the entities that use quant,
// order 2, NC_Quant, order 3, then the entities deleted meanwhile are
// destroyed.
//
//     xScene::eScene* scene = new xScene::eScene;   // the scene manager's
//     scene->Create();           // current; auto-created extenders exist
//     ...                        // places read, entities registered
//     scene->Init();             // loaded entities spawned; ready
//     eEvent(xScene::EVENT_QUANT).Send();           // one quant
//     scene->Destroy();
//     delete scene;
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/event.h"
#include "loombase/resource.h"
#include "rix/server.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene/scene_id_table.h"
#include "scene/scene/scene_ids.h"
#include "scene/scene/scene_local_entities.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_range.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_wake_list.h"

struct Matrix34;
class eSyncer;
namespace xEntity {
class eEntity;
class eQuantRoster;
}

namespace xScene {

class eEntityBalls;
class eExtenders;
class eSpecialSpawner;
namespace xInternal {
struct ePendingPlaces;
}

// The two passes of an entity quant.
enum eQuantPhase : int32_t {
    EQP_Before = 0,  // NC_QuantBefore
    EQP_Quant = 1,   // NC_Quant
};

class SCENE_API eScene : public eResource, public eEventable, public xRix::eServer, public eEventRouter {
public:
    using eEntities = std::vector<xEntity::eEntity*>;

    // The live scene, or null.
    static eScene* the;

    // Empty; its extender collection made, its router chained to the
    // global one. The id allocators come with Create.
    eScene();
    eScene(const eScene&) = delete;
    eScene& operator=(const eScene&) = delete;
    // Unchains the router; a scene that is still current stops being so.
    ~eScene() override;

    // Becomes the current scene, creates the auto-created extenders, starts
    // loading (stage 2), sends 13056, listens to its events and makes the
    // id allocators.
    void Create();
    // Spawns the loaded entities by priority, prepares their resources and
    // makes the scene ready (stage 1), sending 13060, 13061 and 13062.
    void Init();
    // Destroys the extenders' work, every entity, the allocators and the
    // extenders, sending 13058 and 13059.
    void Destroy();

    void HandleEvent(eEvent& event) override;
    // One step: extenders and entities in their order, then the purge.
    void Quant();
    // NC_QuantBefore or NC_Quant to every quantable present when the pass
    // begins; holes and entities added meanwhile are passed over.
    void QuantEntities(eQuantPhase phase);
    // The quantables' slots, holes included.
    size_t QuantEntitiesCount() const { return quantables_.size(); }
    void UpdateEntitiesVisibility();
    // One frame: every entity in the camera's view, the water reflection
    // and the shadow map painted once into the union of its targets, after
    // the extenders prepared and before they paint; then the group meshes
    // and sprite collections are drawn.
    void Paint();
    // The number of the frame Paint is drawing, counted from 1 and never 0;
    // 0 outside Paint. What a paint finds out once a frame is kept under it.
    uint32_t PaintingFrame() const { return paintingFrame_; }
    // Destroys the entities marked deleted; nothing unless one was.
    void PurgeDeletes();
    // Takes the entity out of the scene at once, for a caller that destroys
    // it itself: its ids are given up, it leaves the entity and actor lists,
    // and its quantable slot becomes a hole, so neither a quant in progress
    // nor the next purge reaches it again.
    void RemoveNow(xEntity::eEntity* entity);
    // Spawns, by ascending priority, the entities of list not spawned yet
    // whose spawn priority lies in range.
    void InitEntities(eEntities& list, const eRange<int>& range);

    // The entity of that id, or null.
    xEntity::eEntity* FindEntity(const xEntity::eEntityId& id) const;
    xEntity::eEntity* FindActor(const xEntity::eActorId& id) const;
    // An id read from a file, replaced by the one given instead when it was
    // remapped while the load runs.
    void Validate(xEntity::eEntityId& id) const;
    void Validate(xEntity::eActorId& id) const;

    // Gives the entity its id (a fresh one for none or a taken one, logged
    // as a remap) and lists it; removing frees the id, delayed 60 quants.
    void RegisterEntity(xEntity::eEntity* entity, bool add);
    // The same for the actor id; an ordinary entity's actor id stays taken
    // for the life of the scene, a "temporary_uid" one's is freed.
    void RegisterActor(xEntity::eEntity* entity, bool add);
    void RegisterPolygonExtractor(xEntity::eEntity* entity, bool add);
    // Empties both remap tables.
    void RegisterEntityInit();
    void AddQuantable(xEntity::eEntity* entity);
    // Leaves a hole where the entity was; compacted at the end of the quant.
    void RemoveQuantable(xEntity::eEntity* entity);
    // An extender table changed its lists, their entries' states or its
    // attach order, or went: the quant's passes find their extenders again.
    void QuantListsChanged();

    // The next free special-spawner type of this scene (4 to 255, past MT_NEUTRAL); an
    // error when the scene has handed them all out.
    eManagerType TakeSpawnerType();
    void RegisterSpecialSpawner(eManagerType type, eSpecialSpawner* spawner);
    eSpecialSpawner* SpecialSpawner(eManagerType type) const { return specialSpawners_[type]; }
    // Hands the prototype to the spawner of its manager type; warns and
    // spawns nothing without one.
    void SpecialSpawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* parent,
                      bool flag);

    bool GameMode() const { return gameMode_; }
    // A change calls OnGameMode.
    void GameMode(bool on);
    // Switched on: 13085, then 13086.
    virtual void OnGameMode();

    // The ground's revision: one more whenever something that placing an
    // entity reads of the scene besides the entity may have changed (the
    // land and its water, the clippers, the scene extenders, the game
    // mode). Never 0, so that 0 can stand for "not known".
    uint32_t GroundRevision() const { return groundRevision_; }
    void GroundChanged()
    {
        groundRevision_ = groundRevision_ == UINT32_MAX ? 1 : groundRevision_ + 1;
        groundSleepers_.Wake();
    }
    // The link is told once, and let go, at the next GroundChanged, or when
    // the scene goes.
    void SleepOnGround(eWakeLink& link) { groundSleepers_.Add(link); }

    // The quant number, the floating-point state, the synchronised
    // generator, the entities and the extenders, into the checksum.
    void Sync(eSyncer& syncer) const;

    const char* RIX_Name() const override;
    void RIX_Handle() override;
    // The scene's places: filled by the code of the scene's files.
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    eExtenders& Extenders() const { return *extenders_; }
    const eEntities& Entities() const { return entities_; }
    // The entities' balls, which a walk lines up with Entities() and keeps.
    eEntityBalls& EntityBalls() const { return *entityBalls_; }
    const eEntities& Actors() const { return actors_; }
    const eEntities& PolygonExtractors() const { return polygonExtractors_; }
    // The time-stamp counter when the scene was constructed.
    uint64_t Started() const { return started_; }
    const eIdRegistry& EntityIds() const { return entityIds_; }
    const eIdRegistry& ActorIds() const { return actorIds_; }
    // The entities of this machine alone, outside Entities().
    eLocalEntities& LocalEntities() { return localEntities_; }
    // Where the scene was loaded from (xScene::Origin).
    const eLocation& Location() const { return location_; }
    void Location(const eLocation& location) { location_ = location; }

    // The scene's files, one place each (map, mission, state). A file is
    // read whole with the place given; the entities read are registered
    // and spawned by Init, which also applies the links and tags read.
    void LoadPlace(xIo::xSdl::eReader& reader, eExtenderStorePlace place);
    // The extenders that go before the entities, for the map and the
    // mission the entities with their links, tags and extender data, then
    // the other extenders; each group sorted by name.
    void StorePlace(xIo::xSdl::eWriter& writer, eExtenderStorePlace place);
    // The place being read, ESP_None between files.
    eExtenderStorePlace LoadingPlace() const { return loadPlace_; }
    // A new instance read from the block and registered (null stays null).
    xEntity::eEntity* LoadEntity(xIo::xSdl::eReader& reader, xEntity::eEntity* entity);
    // The entities of the list that belong to the mask's places, then
    // the links, tags and extender data of those written.
    void StoreEntities(xIo::xSdl::eWriter& writer, const eEntities& list, int mask);
    // Writes the entity when it is stored and belongs to the mask's places;
    // true when it takes part in the links written after.
    bool StoreEntity(xIo::xSdl::eWriter& writer, xEntity::eEntity* entity, int mask);
    void StoreLinks(xIo::xSdl::eWriter& writer, const eEntities& list, int mask);
    // Map entities (manager type 1) belong to the map (mask bit 1), all
    // others to the mission (bit 2).
    static bool StoreRequired(const xEntity::eEntity* entity, int mask);
    void StoreBegin() {}
    // Every entity loses the flag "stored" that a store gave it.
    void StoreEnd();

protected:
    // One entity into the current paint targets: not at all when it is
    // invisible, hidden by a hook or by its level of detail; otherwise its
    // skeleton under the overrides and lights chosen for it.
    void Paint(xEntity::eEntity* entity);
    // Scene files are written through StorePlace only: nothing.
    void StoreLocal(xIo::xSdl::eWriter& writer) const;
    // One item of a scene file: an extender block, an entity, a link, a
    // trailer, tags or an entity's extender data.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);

private:
    void WaitSleepQuant(uint64_t began) const;
    // The entities leave the quant together (Destroy), with the holes.
    void LeaveQuant(const eEntities& going);

    eEntities entities_;
    eEntities actors_;
    std::unique_ptr<eEntityBalls> entityBalls_;
    std::unique_ptr<eExtenders> extenders_;
    eSpecialSpawner* specialSpawners_[256] = {};
    eIdTable entityById_;
    eIdTable actorById_;
    eEntities polygonExtractors_;
    bool purgePending_ = false;
    eIdRegistry entityIds_;
    eIdRegistry actorIds_;
    eLocalEntities localEntities_;
    eEntities quantables_;
    // Whether a quantable's slot became a hole since the last compaction.
    bool quantHoles_ = false;
    // The extenders of each pass (eQuantPhase) over the quantables.
    std::unique_ptr<xEntity::eQuantRoster> rosters_[2];
    bool gameMode_ = false;
    uint32_t groundRevision_ = 1;
    uint32_t paintedFrames_ = 0;
    uint32_t paintingFrame_ = 0;
    int32_t nextSpawnerType_ = MT_NEUTRAL + 1;
    uint64_t started_;
    eLocation location_;
    eExtenderStorePlace loadPlace_ = ESP_None;
    // Links and tags read and not yet applied; made with the first.
    std::shared_ptr<xInternal::ePendingPlaces> pending_;
    // Last, so that its sleepers hear of the scene's end before anything
    // else of it goes.
    eWakeList groundSleepers_;
};

}  // namespace xScene
