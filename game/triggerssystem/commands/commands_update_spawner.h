#pragma once
// "Update spawner": switches entity spawners on or off when the trigger
// runs: those of the scene's buildings of a name ("raw", the default), of
// the entities bearing a tag ("tag") or of one named entity ("name"), each
// optionally only inside a mission zone. The state is edited and stored by
// name ("off", "on") and written into the call as its number; any number
// but 0 means on.
//
//     {sc_update_spawner_raw "Logovo" 0 ""}
//     {sc_update_spawner_tag "lairs" 1 "forest"}
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_spawner_browse.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

enum SC_SpawnerState : int32_t { off = 0, on = 1 };
GAME_API extern const xEnumWithNames::eItem kSpawnerStates[];

struct UpdateSpawnerCommandName {
    static const char* Get() { return "Update spawner"; }
};
using SpawnerLogovo = RIXTemplatedSelectParam<ParamNameGenerated_Logovoname, &GetEntitySpawners>;
using SpawnerTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using SpawnerName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using SpawnerState = RIXTemplatedNamedParam<ParamNameGenerated_Statename, kSpawnerStates, UpdateSpawnerCommandName>;
using SpawnerZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// One variant per kind of target: its keyword literal and the summary's
// first letter ("R: ", "T: ", "N: ") before "; S: <state>; Z: <zone>".
template <class Target>
class SC_UpdateSpawnerType : public SC_TypeBase, public TriggerParamsList<Target, SpawnerState, SpawnerZone> {
public:
    SC_UpdateSpawnerType(const char* literal, const char* letter) : literal_(literal), letter_(letter) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = letter_ + this->template Value<Target>() + "; S: " + this->SpawnerState::Named() +
               "; Z: " + this->template Value<SpawnerZone>();
    }

private:
    const char* literal_;
    const char* letter_;
};

class GAME_API SC_UpdateSpawnerTypeRaw : public SC_UpdateSpawnerType<SpawnerLogovo> {
public:
    SC_UpdateSpawnerTypeRaw() : SC_UpdateSpawnerType("{sc_update_spawner_raw", "R: ") {}
};
class GAME_API SC_UpdateSpawnerTypeTag : public SC_UpdateSpawnerType<SpawnerTag> {
public:
    SC_UpdateSpawnerTypeTag() : SC_UpdateSpawnerType("{sc_update_spawner_tag", "T: ") {}
};
class GAME_API SC_UpdateSpawnerTypeName : public SC_UpdateSpawnerType<SpawnerName> {
public:
    SC_UpdateSpawnerTypeName() : SC_UpdateSpawnerType("{sc_update_spawner_name", "N: ") {}
};

class GAME_API SC_UpdateSpawner : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "raw"; hears the check event and checks nothing.
    SC_UpdateSpawner();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_UpdateSpawnerTypeRaw& Raw() const { return Owned<SC_UpdateSpawnerTypeRaw>(0); }
    SC_UpdateSpawnerTypeTag& Tag() const { return Owned<SC_UpdateSpawnerTypeTag>(1); }
    SC_UpdateSpawnerTypeName& Name() const { return Owned<SC_UpdateSpawnerTypeName>(2); }

    // The keywords' actions.
    static void ByRaw(const string& logovo, const int& state, const string& zone);
    static void ByTag(const string& tag, const int& state, const string& zone);
    static void ByName(const string& name, const int& state, const string& zone);
};

}  // namespace Game::TriggerSystem
