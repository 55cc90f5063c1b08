#pragma once
// "Flag exist": holds when a kingdom has put a flag of a kind ("attack",
// "explore", "protect", "fear"), worth at least a cost to that kingdom, on
// entities chosen by tag ("tag", the default), by prototype ("raw": the
// units, the buildings and every flagged entity) or by zone ("zone": the
// kingdom's buildings and the flagged entities inside it). "attack" and
// "protect" both read the order flag. A zone of no name limits nothing,
// except that "zone" then finds nothing; a kingdom of no name finds
// nothing. A condition too: the terms put under it are never compiled.
//
//     {sc_flag_exist_tag 0 "bridge" "" 0 "north"}       // summary "F: attack; T: bridge; Z: "
//     {sc_flag_exist_raw 3 "tower" "gate" 50 "south"}
//     {sc_flag_exist_zone 1 "gate" 0 "north"}
#include <cstdint>

#include "base/event.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

enum SC_FlagType : int32_t { kFlagAttack = 0, kFlagExplore = 1, kFlagProtect = 2, kFlagFear = 3 };
// "attack" 0, "explore" 1, "protect" 2, "fear" 3.
GAME_API extern const xEnumWithNames::eItem kFlagTypes[];

struct FlagExistTermName {
    static const char* Get() { return "Flag exist"; }
};
using FlagKind = RIXTemplatedNamedParam<ParamNameGenerated_Flag_typename, kFlagTypes, FlagExistTermName>;
using FlagTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using FlagEntities = RIXTemplatedSelectParam<ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using FlagZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using FlagCost = Utility::RIXTemplatedParam<float, ParamNameGenerated_Costname>;
using FlagKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;

class GAME_API SC_FlagExistTag : public SC_TypeBase,
                                 public TriggerParamsList<FlagKind, FlagTag, FlagZone, FlagCost, FlagKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_flag_exist_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_FlagExistRaw : public SC_TypeBase,
                                 public TriggerParamsList<FlagKind, FlagEntities, FlagZone, FlagCost, FlagKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_flag_exist_raw"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_FlagExistZone : public SC_TypeBase,
                                  public TriggerParamsList<FlagKind, FlagZone, FlagCost, FlagKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_flag_exist_zone"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_FlagExist : public VariantCondition, public eEventable {
public:
    static const xHelper::eScriptTerm::eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "tag", flag kind "attack", cost 0.
    SC_FlagExist();

    SC_FlagExistTag& Tag() { return tag_; }
    SC_FlagExistRaw& Raw() { return raw_; }
    SC_FlagExistZone& Zone() { return zone_; }

    // Whether the entity carries a flag of the kind on which the kingdom's
    // reward is at least the cost.
    static bool Flagged(const xEntity::eEntity* entity, int32_t kind, float cost, const Kingdom& kingdom);

    // The keywords' values.
    static bool ByTag(const int& kind, const string& tag, const string& zone, const float& cost,
                      const string& kingdom);
    static bool ByRaw(const int& kind, const string& entities, const string& zone, const float& cost,
                      const string& kingdom);
    static bool InZone(const int& kind, const string& zone, const float& cost, const string& kingdom);

private:
    SC_FlagExistTag tag_;
    SC_FlagExistRaw raw_;
    SC_FlagExistZone zone_;
};

}  // namespace Game::TriggerSystem
