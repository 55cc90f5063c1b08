#pragma once
// "Attack entity": the entities bearing a tag (optionally only of one
// prototype) go into battle. "tag" (the default) and "raw" deal them
// targets, picked by tag or by prototypes of units and buildings, of a
// kingdom and inside a zone when given, each attacker ordered against one;
// "zone" sends them all to fight inside a round mission zone.
//
//     {sc_attack_tag "raiders" "" "south" "heroes" "ford"}
//     {sc_attack_raw "raiders" "knight" "" "tower farm" ""}
//     {sc_attack_zone "raiders" "" "ford"}
#include <vector>

#include "base/debug.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

using AttackerTag = RIXTemplatedSelectParam<ParamNameGenerated_Attacker_tagname, &BrowseTags>;
using AttackerRaw = RIXTemplatedSelectParam<ParamNameGenerated_Attacker_rawname, &Utility::GetRawUnitsWithSpace>;
using AttackingKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Attacking_kingdomname, &GetKingdomsWithSpace>;
using AttackingTag = RIXTemplatedSelectParam<ParamNameGenerated_Attacking_tagname, &BrowseTags>;
using AttackingRaw =
    RIXTemplatedSetParam<ParamNameGenerated_Attacking_rawname, &Utility::GetRawUnitsAndBuildingsWithSpace>;
using AttackingZone = RIXTemplatedSelectParam<ParamNameGenerated_Attacking_zonename, &Utility::GetZones>;

// The variants that deal targets: the literal and the label of the
// kingdom in the summary ("T: <tag>; R: <raw>; S: <kingdom>").
template <class Attacking>
class SC_AttackType : public SC_TypeBase,
                      public TriggerParamsList<AttackerTag, AttackerRaw, AttackingKingdom, Attacking, AttackingZone> {
public:
    SC_AttackType(const char* literal, const char* kingdomLabel) : literal_(literal), kingdomLabel_(kingdomLabel) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "T: " + this->template Value<AttackerTag>() + "; R: " + this->template Value<AttackerRaw>() +
               kingdomLabel_ + this->template Value<AttackingKingdom>();
    }

private:
    const char* literal_;
    const char* kingdomLabel_;
};

class GAME_API SC_Attack_Tag : public SC_AttackType<AttackingTag> {
public:
    SC_Attack_Tag() : SC_AttackType("{sc_attack_tag", "; S: ") {}
};
class GAME_API SC_Attack_Raw : public SC_AttackType<AttackingRaw> {
public:
    SC_Attack_Raw() : SC_AttackType("{sc_attack_raw", "; K: ") {}
};
// "R: <tag>; Z:<raw>; Z: <zone>".
class GAME_API SC_Attack_Zone : public SC_TypeBase, public TriggerParamsList<AttackerTag, AttackerRaw, AttackingZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_attack_zone"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_Attack : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];
    static constexpr const char* kNoTarget = "Can not find entity to attack in script command sc_attack_tag with "
                                             "attacking_kingdom = <%1%> and attacking_tag = <%2%>";
    static constexpr xDebug::eWhere kNoTargetWhere{"TriggersSystem/Commands/Entity/AttackTrigger", 61};

    // "tag"; hears the check event and checks nothing.
    SC_Attack();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_Attack_Tag& Tag() const { return Owned<SC_Attack_Tag>(0); }
    SC_Attack_Raw& Raw() const { return Owned<SC_Attack_Raw>(1); }
    SC_Attack_Zone& Zone() const { return Owned<SC_Attack_Zone>(2); }

    // The keywords' actions.
    static void ByTag(const string& attackerTag, const string& attackerRaw, const string& kingdom,
                      const string& attackingTag, const string& zone);
    static void ByRaw(const string& attackerTag, const string& attackerRaw, const string& kingdom,
                      const string& attackingRaw, const string& zone);
    static void ByZone(const string& attackerTag, const string& attackerRaw, const string& zone);
    // The buildings, then the units, of each prototype of the set in turn:
    // of the kingdom (every kingdom for none) and inside the zone when there
    // is one.
    static std::vector<xEntity::eEntity*> GatherByRaw(const string& kingdom, const string& prototypes,
                                                      const string& zone);
};

}  // namespace Game::TriggerSystem
