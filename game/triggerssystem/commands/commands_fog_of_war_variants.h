#pragma once
// The variants of "Fog of war", one per kind of place the fog opens at: a
// named entity, the entities bearing a tag, mission zones, or the entity
// whose script runs; each with its parameters, keyword call and summary.
//
//     SC_FogTypeZones zones;
//     zones.Value<FogZones>() = "gate moat";   // {sc_fog_zones "gate moat" ""}
//     zones.Check();                           // unknown zones left out of the list
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using FogName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using FogTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using FogZones = RIXTemplatedSetParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using FogKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;

// Around the named entity: "N: <name>".
class GAME_API SC_FogTypeName : public SC_TypeBase, public TriggerParamsList<FogName, FogKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// Around every entity bearing the tag: "T: <tag>".
class GAME_API SC_FogTypeTag : public SC_TypeBase, public TriggerParamsList<FogTag, FogKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// Over the mission zones of the list: "Z: <zones>".
class GAME_API SC_FogTypeZones : public SC_TypeBase, public TriggerParamsList<FogZones, FogKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
    // Leaves out of the list, with the two lines, every zone the mission
    // does not have; each kept one is followed by a blank.
    void Check() override;
};

// Around the script's own entity: "script".
class GAME_API SC_FogTypeScript : public SC_TypeBase {
public:
    void Handle() override {}
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// The two console lines for a zone id the mission does not have.
GAME_API void ReportMissingFogZone(const string& id);

}  // namespace Game::TriggerSystem
