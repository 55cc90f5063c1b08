#pragma once
// Buildings for the buildings' tests: a scene, buildings with health of a
// given share, levels and kingdoms, and a probe of the state notices.
//
//     BuildingWorld world;
//     xEntity::eEntity* house = world.Building(50.0f, 100.0f);   // half built
//     world.scene.Step(100);
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "scene/entity/entity_extender.h"
#include "tests/game/support/extender_scene.h"

// Records the state changes (92) its entity hears.
class StateProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "test_state_probe"; }
    eResource* NewObject(unsigned long) const override { return new StateProbe; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<Game::NC_BuildingStateChanged>()) {
            const auto& change = static_cast<const Game::NC_BuildingStateChanged&>(notify);
            changes.emplace_back(change.oldState, change.newState);
        }
    }
    static StateProbe* On(xEntity::eEntity* entity) { return static_cast<StateProbe*>(entity->ExtenderCreate("test_state_probe")); }

    std::vector<std::pair<int, int>> changes;
};

struct BuildingWorld {
    // A building with "building", "health" and the extra extenders, its
    // health current of max, spawned unless told otherwise.
    xEntity::eEntity* Building(float current, float max, std::initializer_list<const char*> extra = {}, bool spawn = true)
    {
        xEntity::eEntity* entity = scene.Entity({"building", "health"}, false);
        for (const char* name : extra)
            entity->ExtenderCreate(name);
        Health(entity, current, max);
        if (spawn)
            entity->Spawn();
        return entity;
    }
    static void Health(xEntity::eEntity* entity, float current, float max)
    {
        Game::Extender<Game::Health>(entity)->SetValue(Utility::ValueBounds<float>(current, 0.0f, max), true);
    }
    static Game::Building* Of(const xEntity::eEntity* entity) { return Game::Extender<Game::Building>(entity); }
    // Upgrades at the level, with level records worth 10 times the level.
    static void Level(xEntity::eEntity* entity, int level)
    {
        auto* upgrades = Game::Extender<Game::Upgrades>(entity);
        if (!upgrades)
            upgrades = static_cast<Game::Upgrades*>(entity->ExtenderCreate("upgrades"));
        upgrades->currentupgrade = level;
        upgrades->levelCount = 4;
        for (int i = 0; i < 4; ++i)
            upgrades->levels[size_t(i)].building_value = 10.0f * float(i);
    }
    // Upgrades at the level, with the level records' values as given:
    // record i is the step from level i to level i + 1.
    static void Records(xEntity::eEntity* entity, int level, std::initializer_list<float> values)
    {
        Level(entity, level);
        auto* upgrades = Game::Extender<Game::Upgrades>(entity);
        upgrades->levelCount = uint32_t(values.size());
        size_t i = 0;
        for (float value : values)
            upgrades->levels[i++].building_value = value;
    }
    static void Kingdom(xEntity::eEntity* entity, const char* name, bool fatherland = true)
    {
        auto* nationality = Game::Extender<Game::EntityNationality>(entity);
        if (!nationality)
            nationality = static_cast<Game::EntityNationality*>(entity->ExtenderCreate("test_nationality"));
        if (fatherland) {
            nationality->SetKingdom(Game::KingdomDescriptor(eTag(name)));
        } else {
            // The kingdom named but not counted as the fatherland.
            nationality->SetFatherLand(Game::KingdomDescriptor(eTag(name)));
            nationality->hasFatherLand = false;
        }
    }

    ExtenderScene scene;
};
