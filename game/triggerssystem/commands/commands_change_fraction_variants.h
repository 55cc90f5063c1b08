#pragma once
// The variants of "Change fraction", one per kind of target, each with its
// parameters, keyword call and summary; their check warns of a zone the
// mission does not have.
//
//     SC_ChangeFractionTag tag;
//     tag.Value<FractionTag>() = "raiders";     // {sc_change_fraction_tag "raiders" "" ""}
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using FractionTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using FractionName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using FractionEntities = RIXTemplatedSetParam<ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using FractionKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using FractionNewKingdom = RIXTemplatedSelectParam<ParamNameGenerated_New_kingdomname, &GetKingdoms>;
using FractionZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// The tagged entities: "T: <tag>; K: <new kingdom>; Z: <zone>".
class GAME_API SC_ChangeFractionTag : public SC_TypeBase,
                                      public TriggerParamsList<FractionTag, FractionNewKingdom, FractionZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
    void Check() override;
};

// The named entity: "T: <name>; K: <new kingdom>; Z: <zone>".
class GAME_API SC_ChangeFractionName : public SC_TypeBase,
                                       public TriggerParamsList<FractionName, FractionNewKingdom, FractionZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
    void Check() override;
};

// The kingdom's entities of the prototypes:
// "R: <entities>; K: <kingdom>; NK: <new kingdom>; Z: <zone>".
class GAME_API SC_ChangeFractionRaw
    : public SC_TypeBase,
      public TriggerParamsList<FractionEntities, FractionKingdom, FractionNewKingdom, FractionZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
    void Check() override;
};

}  // namespace Game::TriggerSystem
