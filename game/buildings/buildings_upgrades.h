#pragma once
// The upgrades of a building ("upgrades"): its current level and one record
// per level, the value each level adds to the city. This first slice holds
// the level and the records; the upgrade steps come with their own work.
//
//     if (const Game::Upgrades* upgrades = Game::Extender<Game::Upgrades>(house))
//         value += upgrades->Level(2) ? upgrades->Level(2)->building_value : 0.0f;
#include <vector>

#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Upgrades : public xEntity::eExtender {
public:
    // What one level brings.
    struct LevelRecord {
        float building_value = 0.0f;
    };

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "upgrades"; }
    eResource* NewObject(unsigned long) const override { return new Upgrades; }
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // The level the building stands at (0 before any upgrade).
    int CurrentLevel() const { return current; }
    // The record of the level (index 0 the first look), null past the
    // records.
    const LevelRecord* Level(int level) const;

    int current = 0;
    std::vector<LevelRecord> levels;
};

// The entity's upgrade level; 0 without an entity or upgrades.
GAME_API int UpgradeLevelOf(const xEntity::eEntity* entity);

}  // namespace Game
