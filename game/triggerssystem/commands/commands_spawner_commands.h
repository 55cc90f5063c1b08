#pragma once
// The kinds of the "Spawn" command, each a reflection server of its own:
// what to spawn (count, prototypes, tag, full health) and where, near a
// zone, near a zone drawn from several, queued at a lair, out of a named
// building's door, or an effect at a zone. Each writes its keyword call;
// the prototypes go with ";" for their blanks and the separator ";".
//
//     ZoneSpawnerCommand zone;
//     zone.entities = "goblin orc";
//     zone.Store(compiler);   // {SC_SpawnInZone  1 ";" "goblin;orc" "" 0 "" "" ""}
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/utility/utility_entities_selector.h"
#include "game/utility/utility_entity_extender_checker.h"
#include "game/world/world_trigger_utils.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "rix/value_info.h"

namespace xHelper {
struct eCompiler;
}

namespace Game::TriggerSystem {

class GAME_API SpawnerCommand : public xRix::eServer {
public:
    explicit SpawnerCommand(xRix::eChoiceCallback entitiesBrowse) : entitiesBrowse_(entitiesBrowse) {}
    ~SpawnerCommand() override;
    // "count", "entities", "tag", "full_health"; the tag then goes into the
    // scene's tags collection.
    void RIX_Handle() override;
    // The keyword call.
    virtual void Store(xHelper::eCompiler& compiler) const = 0;
    // The five common arguments.
    virtual void StoreArgs(xHelper::eCompiler& compiler) const;

    int32_t count = 1;
    string entities;
    eTag tag;
    bool fullHealth = false;

private:
    xRix::eChoiceCallback entitiesBrowse_;
};

// Near a mission zone.
class GAME_API ZoneSpawnerCommand : public SpawnerCommand {
public:
    ZoneSpawnerCommand();
    void RIX_Handle() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void StoreArgs(xHelper::eCompiler& compiler) const override;

    eTag zone;
    eTag fx;
    string nationality;
};

// Near one zone drawn from several.
class GAME_API RandomZoneSpawnerCommand : public SpawnerCommand {
public:
    RandomZoneSpawnerCommand();
    void RIX_Handle() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void StoreArgs(xHelper::eCompiler& compiler) const override;

    string zones;
    eTag fx;
    string nationality;
};

// Queued at a lair's entity spawner, one delay apart.
class GAME_API LairSpawnerCommand : public SpawnerCommand {
public:
    LairSpawnerCommand();
    void RIX_Handle() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void StoreArgs(xHelper::eCompiler& compiler) const override;

    // The lair as its name, "-" and its entity id in hexadecimal.
    eTag lair;
    float delay = 0.0f;

private:
    Utility::EntitiesSelectorTraits selector_;
    Utility::EntityExtenderChecker<EntitySpawner> spawners_;
    Utility::EntityNameWithIDModifier withId_;
};

// Out of the door of a building of a unique name.
class GAME_API BuildingSpawnerCommand : public SpawnerCommand {
public:
    static constexpr const char* kNoDoor = "Can't spawn in %1%. Bone \"door\" not found.";

    // Accepts an entity whose unique name is not empty.
    class GAME_API NotEmptyName_EntityChecker : public Utility::EntityChecker {
    public:
        bool Check(const Utility::SelectedEntity& entity) const override;
    };

    BuildingSpawnerCommand();
    // Then, when the editor has just set "building", the door check: a
    // building of no door point is refused with a console line.
    void RIX_Handle() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void StoreArgs(xHelper::eCompiler& compiler) const override;

    string building;

private:
    Utility::EntitiesSelectorTraits selector_;
    NotEmptyName_EntityChecker named_;
    Utils::EntityNameModifier_NameExtender names_;
};

// An effect at a zone; none of the common parameters.
class GAME_API FXSpawner : public SpawnerCommand {
public:
    FXSpawner();
    // "zone", "fx", "tag"; the tag into the tags collection.
    void RIX_Handle() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void StoreArgs(xHelper::eCompiler& compiler) const override;

    eTag zone;
    string fx;
    eTag fxTag;
};

}  // namespace Game::TriggerSystem
