#pragma once
// "Check level": holds once a unit has reached at least a level (1 at
// first, met by every unit with a level). The unit is the one of a unique
// name ("name", the default), any entity bearing a tag ("tag") or a unit of
// a prototype in a kingdom's unit list ("raw"; an empty kingdom has none).
// An entity without a level never counts.
//
//     {sc_check_level_name "Sigurd" 5}            // summary "U: Sigurd; C: 5"
//     {sc_check_level_tag "north_heroes" 3}       // "T: north_heroes; C: 3"
//     {sc_check_level_raw "knight" 2 "north"}     // "U: knight; C: 2; K: north"
#include <cstdint>

#include "base/event.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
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

using LevelName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using LevelTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using LevelUnit = RIXTemplatedSelectParam<ParamNameGenerated_Unitname, &Utility::GetRawUnits>;
using LevelValue =
    Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Levelname, Utility::initial_value_ex<int32_t, 1>>;
using LevelKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;

class GAME_API SC_CheckLevelTypeName : public SC_TypeBase, public TriggerParamsList<LevelName, LevelValue> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_check_level_name"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_CheckLevelTypeTag : public SC_TypeBase, public TriggerParamsList<LevelTag, LevelValue> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_check_level_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_CheckLevelTypeRaw : public SC_TypeBase,
                                      public TriggerParamsList<LevelUnit, LevelValue, LevelKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_check_level_raw"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_CheckUnitLevel : public VariantTerm, public eEventable {
public:
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];
    // The check event of trigger references: heard, and nothing to check.
    static constexpr uint32_t kCheck = 7000410;

    // "name"; the variants made raw first, then tag, then name.
    SC_CheckUnitLevel();

    SC_CheckLevelTypeName& Name() const { return Owned<SC_CheckLevelTypeName>(0); }
    SC_CheckLevelTypeTag& Tag() const { return Owned<SC_CheckLevelTypeTag>(1); }
    SC_CheckLevelTypeRaw& Raw() const { return Owned<SC_CheckLevelTypeRaw>(2); }

    // Whether the entity has a level of at least the one wanted.
    static bool Reached(const xEntity::eEntity* entity, int32_t level);
    // The keywords' values.
    static bool ByName(const string& name, const int& level);
    static bool ByTag(const string& tag, const int& level);
    // The first unit of the prototype in the kingdom's unit list that is
    // high enough; false without that list.
    static bool ByRaw(const string& unit, const int& level, const string& kingdom);
};

}  // namespace Game::TriggerSystem
