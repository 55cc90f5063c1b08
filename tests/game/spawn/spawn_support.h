#pragma once
// A town for the spawning tests, in game mode: houses with a door, of a
// kingdom, that carry an entity spawner; unit prototypes by raw id; and a
// probe that records when its entity was sent out (74) and what its
// spawner sent (75).
//
//     SpawnTown town;
//     xEntity::eEntity* house = town.House("north");
//     Game::EntitySpawner* spawner = SpawnTown::Spawner(house);
//     town.Prototype("peasant");
//     town.scene.Step(1000);
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/ai/ai_behaviour_codes.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw.h"
#include "tests/game/buildings/building_support.h"

class SpawnProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "spawn_test_probe"; }
    eResource* NewObject(unsigned long) const override { return new SpawnProbe; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<Game::AI::NC_SpawnedBySpawner>())
            sentAt.push_back(eQuantImpl::current);
        else if (Notify<Game::NC_EntitySpawned>())
            sent.push_back(static_cast<const Game::NC_EntitySpawned&>(notify).entity);
    }
    static SpawnProbe* Of(const xEntity::eEntity* entity)
    {
        return static_cast<SpawnProbe*>(entity->ExtenderFind("spawn_test_probe"));
    }

    std::vector<uint32_t> sentAt;
    std::vector<xEntity::eEntity*> sent;
};

struct SpawnTown {
    SpawnTown() { world.scene.scene.GameMode(true); }

    // A complete house of the kingdom with a door and a spawner, spawned.
    xEntity::eEntity* House(const char* kingdom, std::initializer_list<const char*> extra = {})
    {
        xEntity::eEntity* house = world.scene.Entity({"test_building", "entityspawner", "spawn_test_probe"}, false);
        for (const char* name : extra)
            house->ExtenderCreate(name);
        ExtenderScene::Bones(house, {"door_p"});
        BuildingWorld::Kingdom(house, kingdom);
        house->Spawn();
        return house;
    }
    static Game::EntitySpawner* Spawner(const xEntity::eEntity* house)
    {
        return Game::Extender<Game::EntitySpawner>(house);
    }
    // A unit prototype of the raw with a nationality and the probe, and
    // the extenders given; the scene's end takes it.
    static xEntity::eEntity* Prototype(const char* raw, std::initializer_list<const char*> extra = {})
    {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        for (const char* name : {"test_nationality", "spawn_test_probe"})
            prototype->ExtenderCreate(name);
        for (const char* name : extra)
            prototype->ExtenderCreate(name);
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
        return prototype;
    }
    // Steps of ms until the clock has moved by total.
    void Run(uint32_t total, uint32_t ms = 100)
    {
        for (uint32_t t = 0; t < total; t += ms)
            world.scene.Step(ms);
    }

    BuildingWorld world;
    ExtenderScene& scene = world.scene;
};
