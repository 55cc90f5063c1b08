#pragma once
// The spawning benchmarks' world: a scene in game mode with houses whose
// entity spawners send peasants out of their doors and lairs whose spawner
// extenders run the program "wolves", and the floor handlers that do what
// their quants do when nothing is due (scene_quant_floor.h).
//
//     SpawnWorld world;
//     Game::EntitySpawner* spawner = world.House();
//     world.Lair();
//     world.Quant();
#include <cstdint>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/spawn/spawn_type_unit.h"
#include "game_mode_scene.h"
#include "loombase/quant.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene.h"
#include "scene_quant_floor.h"

namespace xSpawnBench {

constexpr uint32_t kStepMs = 40;
// A spawn time no benchmark reaches.
constexpr float kFarOff = 1.0e9f;
// A deadline no benchmark reaches, in quant milliseconds.
constexpr uint64_t kNever = uint64_t(1) << 40;

// The handler sizes the floors take.
constexpr size_t kHouseSize = sizeof(Game::EntitySpawner);
constexpr size_t kLairSize = sizeof(Game::SpawnerExtender);
constexpr size_t kHandlerSize = kHouseSize > kLairSize ? kHouseSize : kLairSize;

// A house's idle quant: its crowd timer and three scheduled spawns tested
// against the clock.
template <size_t kSize>
struct FloorHouse : xSceneBench::eFloorHandler<kSize> {
    void Quant() override
    {
        const uint64_t now = eQuantImpl::current;
        if (timer != 0 && now >= timer)
            timer = 0;
        for (uint64_t& entry : due)
            if (entry != 0 && now >= entry)
                entry = 0;
    }
    uint64_t timer = kNever;
    uint64_t due[3] = {kNever, kNever, kNever};
};

// A lair's idle quant: the quant's time added and compared with the spawn
// time.
template <size_t kSize>
struct FloorLair : xSceneBench::eFloorHandler<kSize> {
    void Quant() override
    {
        elapsed += eQuantImpl::delta;
        if (elapsed >= spawnTime)
            elapsed = 0.0f;
    }
    float elapsed = 0.0f;
    float spawnTime = kFarOff;
};

// The floor of houses, then lairs, one handler each.
template <size_t kSize>
struct SpawnFloor {
    SpawnFloor(int houses, int lairs)
    {
        for (int i = 0; i < houses; ++i)
            floor.Add({new FloorHouse<kSize>});
        for (int i = 0; i < lairs; ++i)
            floor.Add({new FloorLair<kSize>});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<kSize, sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)> floor;
};

struct SpawnWorld : GameModeScene {
    SpawnWorld() : GameModeScene(kStepMs)
    {
        static const xEntity::eFactoryEntry nationality(
            "bench_spawn_nationality", [] () -> xEntity::eExtender* { return new Game::EntityNationality; });
        auto* peasant = new xEntity::eEntity;
        peasant->RawId(xEntity::xRaw::eId("peasant"));
        peasant->ExtenderCreate("bench_spawn_nationality");
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("peasant")].prototype = peasant;
        Game::SpawnProgram* wolves = Game::SpawnProgramCollection::Get()->CreateItem("wolves");
        wolves->SetSpawnType(Game::SpawnProgramData::kUnits);
        wolves->UnitType()->raw = xEntity::xRaw::eId("wolf");
        wolves->SetCountText("2 4");
        wolves->spawnTime = kFarOff;
    }

    // A house of the north with a door and a spawner of peasants.
    Game::EntitySpawner* House()
    {
        xEntity::eEntity* house = Instance();
        for (const char* name : {"entityspawner", "health", "bench_spawn_nationality"})
            house->ExtenderCreate(name);
        Game::Extender<Game::Health>(house)->SetValue(Utility::ValueBounds<float>(100.0f, 0.0f, 100.0f), true);
        auto* nation = Game::Extender<Game::EntityNationality>(house);
        nation->SetKingdom(Game::KingdomDescriptor(eTag("north")));
        nation->SetFatherLand(nation->FatherLand());
        house->CreateSkeleton();
        auto* door = new xBone::eBone;
        door->Name(eTag("door_p"));
        door->LinkTo(house->Skeleton());
        house->Spawn();
        auto* spawner = Game::Extender<Game::EntitySpawner>(house);
        spawner->crowdMembers = {xEntity::xRaw::eId("peasant")};
        return spawner;
    }

    // A house whose crowd timer is armed and whose schedule holds three
    // spawns, none due.
    void WaitingHouse()
    {
        Game::EntitySpawner* spawner = House();
        spawner->crowdTimer.deadline = kNever;
        for (int s = 0; s < 3; ++s)
            spawner->ScheduleSpawn(xEntity::xRaw::eId("peasant"), 1.0e6f, eTag());
    }

    // A lair of the north running "wolves", not yet due; no death extender,
    // so that only the spawner extender takes the quant.
    void Lair()
    {
        xEntity::eEntity* lair = Instance();
        for (const char* name : {"bench_spawn_nationality", "spawner_extender"})
            lair->ExtenderCreate(name);
        Game::Extender<Game::EntityNationality>(lair)->SetKingdom(Game::KingdomDescriptor(eTag("north")));
        lair->Spawn();
        Game::Extender<Game::SpawnerExtender>(lair)->SetSpawnPrograms("wolves");
    }

private:
    xEntity::eEntity* Instance()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        return entity;
    }
};

// A handler of about kSize bytes whose quant only counts.
template <size_t kSize>
class CountingHandler : public xEntity::eExtender {
public:
    const char* Name() const override { return "bench_spawn_counter"; }
    void OnNotify(xEntity::eNotify&) override
    {
        if (Notify<xEntity::NC_Quant>())
            ++count;
    }
    long count = 0;
    char pad[kSize > sizeof(xEntity::eExtender) + sizeof(long) ? kSize - sizeof(xEntity::eExtender) - sizeof(long)
                                                                 : 1] = {};
};

template <size_t kSize>
class CountedEntity : public xEntity::eEntity {
public:
    CountedEntity() { ExtenderAdd(new CountingHandler<kSize>); }
};

// The scene's dispatch alone: as many entities as houses and lairs, each
// with one counting handler of the size of the house's or the lair's.
struct CountedWorld : GameModeScene {
    CountedWorld(int houses, int lairs) : GameModeScene(kStepMs)
    {
        for (int i = 0; i < houses + lairs; ++i) {
            xEntity::eEntity* entity = i < houses ? static_cast<xEntity::eEntity*>(new CountedEntity<kHouseSize>)
                                                  : new CountedEntity<kLairSize>;
            scene.RegisterEntity(entity, true);
            entity->Spawn();
        }
    }
};

}  // namespace xSpawnBench
