#pragma once
// "Perk exist": whether units carry a perk: any of the entities bearing a
// tag ("any_tagged", the default), all of them ("all_tagged"; none at all
// is false), each only inside a mission zone when one of that name exists;
// or any unit of a kingdom standing in a zone that must exist ("zone"). An
// entity without an RPG module has no perk. It compiles to
// {sc_perk_exist_any_tag "<perk>" "<tag>" "<zone>"},
// {sc_perk_exist_all_tag ...} or {sc_perk_exist_zone "<perk>" "<kingdom>" "<zone>"}
// and sums itself up as "P: <perk>; T: <tag>; Z: <zone>" or
// "P: <perk>; Z: <zone>". Terms put under it in the editor are never
// compiled.
//
//     {sc_perk_exist_all_tag "blessed" "guards" ""}   // every guard is blessed
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/magic/magic_perks_database.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using PerkName = RIXTemplatedSelectParam<ParamNameGenerated_Perkname, &GetAllPerks>;
using PerkTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using PerkKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using PerkZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// A variant of three parameters after the keyword's literal; the summary
// shows the perk, the second parameter after its letter when it has one,
// and the zone.
template <class Second>
class SC_PerkExistType : public SC_TypeBase, public TriggerParamsList<PerkName, Second, PerkZone> {
public:
    SC_PerkExistType(const char* literal, const char* letter) : literal_(literal), letter_(letter) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "P: " + this->template Value<PerkName>();
        if (letter_)
            text += letter_ + this->template Value<Second>();
        text += "; Z: " + this->template Value<PerkZone>();
    }

private:
    const char* literal_;
    const char* letter_;
};

class GAME_API SC_PerkExistAnyTag : public SC_PerkExistType<PerkTag> {
public:
    SC_PerkExistAnyTag() : SC_PerkExistType("{sc_perk_exist_any_tag", "; T: ") {}
};
class GAME_API SC_PerkExistAllTag : public SC_PerkExistType<PerkTag> {
public:
    SC_PerkExistAllTag() : SC_PerkExistType("{sc_perk_exist_all_tag", "; T: ") {}
};
class GAME_API SC_PerkExistZone : public SC_PerkExistType<PerkKingdom> {
public:
    SC_PerkExistZone() : SC_PerkExistType("{sc_perk_exist_zone", nullptr) {}
};

class GAME_API SC_PerkExist : public VariantCondition {
public:
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "any_tagged".
    SC_PerkExist();

    // The keywords' values.
    static bool AnyTagged(const string& perk, const string& tag, const string& zone);
    static bool AllTagged(const string& perk, const string& tag, const string& zone);
    static bool InZone(const string& perk, const string& kingdom, const string& zone);

    SC_PerkExistAnyTag anyTagged;
    SC_PerkExistAllTag allTagged;
    SC_PerkExistZone zone;
};

}  // namespace Game::TriggerSystem
