#pragma once
// "Set spawn prog": hands spawning buildings a new list of spawn programs
// when the trigger runs: the building of a unique name ("name", the
// default), the entities bearing a tag ("tag") or the observed buildings of
// a prototype ("raw"), each optionally only inside a mission zone. A target
// without a spawner extender is given one first.
//
//     {sc_set_spawn_prog_name "den" "" "wolves bears"}
//     {sc_set_spawn_prog_raw "logovo" "forest" ""}      // no programs left
#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/spawn/spawn_spawner_browse.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using SpawnProgName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetEntitySpawners>;
using SpawnProgTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using SpawnProgRaw = RIXTemplatedSelectParam<ParamNameGenerated_Rawname, &Utility::GetRawBuildings>;
using SpawnProgZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using SpawnProgPrograms = RIXTemplatedSetParam<ParamNameGenerated_Spawn_progname, &GetSpawnProgramNames>;

// One variant per kind of target: its keyword literal, the summary's first
// label ("N: ") and its zone label ("; Z: ", the raw one without a blank).
template <class Target>
class SC_SetProgType : public SC_TypeBase, public TriggerParamsList<Target, SpawnProgZone, SpawnProgPrograms> {
public:
    SC_SetProgType(const char* literal, const char* label, const char* zoneLabel)
        : literal_(literal), label_(label), zoneLabel_(zoneLabel)
    {
    }
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = label_ + this->template Value<Target>() + zoneLabel_ + this->template Value<SpawnProgZone>() +
               "; S: " + this->template Value<SpawnProgPrograms>();
    }

private:
    const char* literal_;
    const char* label_;
    const char* zoneLabel_;
};

class GAME_API SC_SetProg_Name : public SC_SetProgType<SpawnProgName> {
public:
    SC_SetProg_Name() : SC_SetProgType("{sc_set_spawn_prog_name", "N: ", "; Z: ") {}
};
class GAME_API SC_SetProg_Tag : public SC_SetProgType<SpawnProgTag> {
public:
    SC_SetProg_Tag() : SC_SetProgType("{sc_set_spawn_prog_tag", "T: ", "; Z: ") {}
};
class GAME_API SC_SetProg_Raw : public SC_SetProgType<SpawnProgRaw> {
public:
    SC_SetProg_Raw() : SC_SetProgType("{sc_set_spawn_prog_raw", "R: ", "; Z:") {}
};

class GAME_API SC_SetSpawnProg : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "name"; hears the check event and checks nothing.
    SC_SetSpawnProg();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_SetProg_Name& Name() const { return Owned<SC_SetProg_Name>(0); }
    SC_SetProg_Tag& Tag() const { return Owned<SC_SetProg_Tag>(1); }
    SC_SetProg_Raw& Raw() const { return Owned<SC_SetProg_Raw>(2); }

    // The keywords' actions.
    static void ByName(const string& name, const string& zone, const string& programs);
    static void ByTag(const string& tag, const string& zone, const string& programs);
    static void ByRaw(const string& raw, const string& zone, const string& programs);
};

}  // namespace Game::TriggerSystem
