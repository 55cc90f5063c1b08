#pragma once
// "Building upgrade": whether a kingdom has at least a number of buildings
// that reached an upgrade (1 the building as first built, 2 its first
// upgrade, ...) and are not being upgraded now, chosen by prototype ("raw",
// the default) or by a tag ("tag"), only inside a mission zone when one of
// that name exists. It compiles to
// {sc_building_upgrade_class "<building>" <upgrade> <count> "<zone>" "<kingdom>"} or
// {sc_building_upgrade_tag "<tag>" ...} and sums itself up as
// "B: <building>; U: <upgrade>; C: <count>; K: <kingdom>" ("T: <tag>; ..."
// for a tag), the zone left out. An empty prototype or tag gives no
// answer; a count of 0 or less never holds.
//
//     {sc_building_upgrade_class "buildings/farm" 2 3 "" "north"}   // three farms upgraded once
#include <cstdint>
#include <optional>

#include "base/event.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using UpgradeBuilding = RIXTemplatedSelectParam<ParamNameGenerated_Buildingname, &Utility::GetRawBuildings>;
using UpgradeTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using UpgradeStep =
    Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Upgradename, Utility::initial_value_ex<int32_t, 1>>;
using UpgradeCount =
    Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Countname, Utility::initial_value_ex<int32_t, 1>>;
using UpgradeZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using UpgradeKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;

// One variant per way of choosing the buildings: its keyword literal and
// its summary's first letter.
template <class Target>
class SC_CheckUpgradeType : public SC_TypeBase,
                            public TriggerParamsList<Target, UpgradeStep, UpgradeCount, UpgradeZone, UpgradeKingdom> {
public:
    SC_CheckUpgradeType(const char* literal, const char* letter) : literal_(literal), letter_(letter) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = letter_ + this->template Value<Target>() + "; U: " +
               std::to_string(this->template Value<UpgradeStep>()) + "; C: " +
               std::to_string(this->template Value<UpgradeCount>()) + "; K: " +
               this->template Value<UpgradeKingdom>();
    }

private:
    const char* literal_;
    const char* letter_;
};

class GAME_API SC_CheckUpgradeTypeClass : public SC_CheckUpgradeType<UpgradeBuilding> {
public:
    SC_CheckUpgradeTypeClass() : SC_CheckUpgradeType("{sc_building_upgrade_class", "B: ") {}
};
class GAME_API SC_CheckUpgradeTypeTag : public SC_CheckUpgradeType<UpgradeTag> {
public:
    SC_CheckUpgradeTypeTag() : SC_CheckUpgradeType("{sc_building_upgrade_tag", "T: ") {}
};

class GAME_API SC_CheckUpgrade : public VariantTerm, public eEventable {
public:
    static constexpr uint32_t kCheck = 7000410;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "raw"; hears the check event and checks nothing.
    SC_CheckUpgrade();

    SC_CheckUpgradeTypeClass& Raw() const { return Owned<SC_CheckUpgradeTypeClass>(0); }
    SC_CheckUpgradeTypeTag& Tag() const { return Owned<SC_CheckUpgradeTypeTag>(1); }

    // The keywords' values.
    static std::optional<bool> ByRaw(const string& building, const int& upgrade, const int& count,
                                     const string& zone, const string& kingdom);
    static std::optional<bool> ByTag(const string& tag, const int& upgrade, const int& count, const string& zone,
                                     const string& kingdom);
};

}  // namespace Game::TriggerSystem
