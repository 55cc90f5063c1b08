#pragma once
// "Spawn": creates entities from prototypes when the trigger runs, in one
// of five kinds chosen by "spawn type" (names with blanks, so always
// quoted): near a zone, near a zone drawn from several, queued at a lair,
// out of a named building's door, or an effect that opens the fog at a
// zone. The command holds one object of each kind; switching keeps their
// values, and only the current kind is edited and stored.
//
//     {properties {"spawn type" "lair spawn"} {count 2} {entities "wolf bear"} {lair den-1f} {delay 2}}
//     {SC_SpawnInLair 2 ";" "wolf;bear" "" 0 31 2}
#include <array>
#include <cstdint>
#include <memory>

#include "base/debug.h"
#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_spawner_commands.h"
#include "rix/server.h"
#include "scene/helper/helper_script_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_Spawn : public xHelper::eScriptCommand {
public:
    // "spawn type", then the current kind's parameters.
    class GAME_API EditorHelper : public xRix::eServer {
    public:
        explicit EditorHelper(SC_Spawn& command) : command_(command) {}
        const char* RIX_Name() const override;
        void RIX_Handle() override;

    private:
        SC_Spawn& command_;
    };

    enum SpawnType : int32_t { kZone = 0, kRandomZone = 1, kLair = 2, kBuilding = 3, kFX = 4 };
    static constexpr int32_t kCount = 5;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];
    static constexpr const char* kNoKingdom = "Can't execute spawn command. Kingdom %1% not found";
    static constexpr const char* kNoZone = "Spawn trigger activated, but zone param is NULL";
    static constexpr xDebug::eWhere kZoneWhere{"TriggersSystem/Commands/Entity/Spawn", 625};
    static constexpr xDebug::eWhere kRandomZoneWhere{"TriggersSystem/Commands/Entity/Spawn", 660};
    // The most entities of one prototype a run spawns or queues: a larger
    // count from a mission is reported and taken as this.
    static constexpr int32_t kMostOfAPrototype = 1000;
    static constexpr xDebug::eWhere kCountWhere{"Game/TriggerSystem/Spawn", 1};
    // "vhFXFogVisorRadius": the fog visor radius of the effects; 1.
    static float fxFogVisorRadius;

    // The zone kind.
    SC_Spawn();
    // The kinds go in reverse order after the editor helper.
    ~SC_Spawn() override;
    SC_Spawn(const SC_Spawn&) = delete;
    SC_Spawn& operator=(const SC_Spawn&) = delete;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // One property, "properties", served by the editor helper.
    void RIX_Handle() override;
    // Nothing when disabled; the current kind's call, "{}" without one.
    void Store(xHelper::eCompiler& compiler) const override;

    int32_t Type() const { return type_; }
    // The kind of the type; null outside the table.
    SpawnerCommand* Kind(int32_t type) const;
    ZoneSpawnerCommand& Zone() { return zone_; }
    RandomZoneSpawnerCommand& RandomZone() { return randomZone_; }
    LairSpawnerCommand& Lair() { return lair_; }
    BuildingSpawnerCommand& Building() { return building_; }
    FXSpawner& FX() { return fx_; }

    // The keywords' actions.
    static void InZone(const int& count, const string& separators, const string& entities, const string& tag,
                       const bool& fullHealth, const string& zone, const string& fx, const string& nationality);
    static void InRandomZone(const int& count, const string& separators, const string& entities, const string& tag,
                             const bool& fullHealth, const string& zones, const string& fx,
                             const string& nationality);
    static void InLair(const int& count, const string& separators, const string& entities, const string& tag,
                       const bool& fullHealth, const int& lair, const float& delay);
    static void InBuilding(const int& count, const string& separators, const string& entities, const string& tag,
                           const bool& fullHealth, const string& building);
    static void SpawnFX(const string& zone, const string& fx, const string& tag);

private:
    ZoneSpawnerCommand zone_;
    LairSpawnerCommand lair_;
    BuildingSpawnerCommand building_;
    RandomZoneSpawnerCommand randomZone_;
    FXSpawner fx_;
    std::unique_ptr<EditorHelper> helper_;
    std::array<SpawnerCommand*, kCount> kinds_;
    int32_t type_ = kZone;
};

}  // namespace Game::TriggerSystem
