#pragma once
// A small world of spawners: a unit kind to spawn, lairs of a kingdom with a
// door, a death and a spawner extender, and programs of the mission's
// collection.
//
//     SpawnerWorld world;
//     Game::SpawnProgram* wolves = world.Program("wolves", "2 2");
//     xEntity::eEntity* den = world.Lair();
//     world.Spawner(den)->SetSpawnPrograms("wolves");
//     world.Step(1000);                        // one game quant, a second long
#include <initializer_list>

#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/spawn/spawn_type_unit.h"
#include "scene/entity/entity_raw.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"

struct SpawnerWorld {
    static constexpr const char* kUnit = "wolf";

    SpawnerWorld()
    {
        scene.scene.GameMode(true);
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(kUnit));
        prototype->ExtenderCreate("test_unit");
        prototype->ExtenderCreate("test_nationality");
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(kUnit)].prototype = prototype;
    }

    // A units program of the mission's collection, spawning the unit kind.
    Game::SpawnProgram* Program(const char* id, const char* count, float spawnTime = 1.0f, int maxCount = 16,
                                bool firstWave = false)
    {
        Game::SpawnProgram* program = Programs()->CreateItem(id);
        program->SetSpawnType(Game::SpawnProgramData::kUnits);
        program->UnitType()->raw = xEntity::xRaw::eId(kUnit);
        program->SetCountText(count);
        program->spawnTime = spawnTime;
        program->maxCount = maxCount;
        program->firstWave = firstWave;
        return program;
    }
    static Game::SpawnProgramCollection* Programs() { return Game::SpawnProgramCollection::Get(); }

    // A lair of the north with a door, a death and the extenders.
    xEntity::eEntity* Lair(std::initializer_list<const char*> extenders = {"spawner_extender"})
    {
        xEntity::eEntity* lair = scene.Entity({"test_nationality", "ideath.buildingdeath"}, false);
        for (const char* name : extenders)
            lair->ExtenderCreate(name);
        Homeland(lair, "north");
        ExtenderScene::Bones(lair, {"door_p"});
        lair->Spawn();
        return lair;
    }
    static Game::SpawnerExtender* Spawner(xEntity::eEntity* entity)
    {
        return Game::Extender<Game::SpawnerExtender>(entity);
    }

    // The quant clock moves by ms, then one quant runs.
    void Step(uint32_t ms) { scene.Step(ms); }

    ExtenderScene scene;
};
