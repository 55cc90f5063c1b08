#pragma once
// "Go safety building": sends units to shelter in one building drawn, once
// per run and before any unit is ordered, from the first eight entities of
// the lair tag that are buildings with a home. The units: those bearing a
// tag ("tag", the default), the entity of a unique name, or the units of
// given prototypes of one kingdom or every one, inside a mission zone when
// one is given ("raw").
//
//     {sc_go_safety_building_tag "peasants" "guild"}
//     {sc_go_safety_building_zone "peasant" "fields" "" "guild"}   // every kingdom
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using SafetyUnits = RIXTemplatedSetParam<ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;
using SafetyZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using SafetyKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using SafetyLair = RIXTemplatedSelectParam<ParamNameGenerated_Logovo_tagname, &BrowseTags>;
using SafetyTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using SafetyName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;

// "U: <units>; Z: <zone>; K: <kingdom>; L: <lair tag>".
class GAME_API SC_GoSafetyBuildingTypeZone
    : public SC_TypeBase, public TriggerParamsList<SafetyUnits, SafetyZone, SafetyKingdom, SafetyLair> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_go_safety_building_zone"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "T: <tag>; L: <lair tag>".
class GAME_API SC_GoSafetyBuildingTypeTag : public SC_TypeBase, public TriggerParamsList<SafetyTag, SafetyLair> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_go_safety_building_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "N: <name>; L: <lair tag>".
class GAME_API SC_GoSafetyBuildingTypeName : public SC_TypeBase, public TriggerParamsList<SafetyName, SafetyLair> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_go_safety_building_name"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_GoSafetyBuilding : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "raw" 0 (the zone variant), "tag" 1, "name" 2.
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; the variants allocated tag first, then zone, then name; hears
    // the check event and checks nothing.
    SC_GoSafetyBuilding();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_GoSafetyBuildingTypeZone& ZoneVariant() const { return Owned<SC_GoSafetyBuildingTypeZone>(0); }
    SC_GoSafetyBuildingTypeTag& TagVariant() const { return Owned<SC_GoSafetyBuildingTypeTag>(1); }
    SC_GoSafetyBuildingTypeName& NameVariant() const { return Owned<SC_GoSafetyBuildingTypeName>(2); }

    // The keywords' actions.
    static void ByTag(const string& tag, const string& lair);
    static void ByZone(const string& rawIds, const string& zone, const string& kingdom, const string& lair);
    static void ByName(const string& name, const string& lair);
};

}  // namespace Game::TriggerSystem
