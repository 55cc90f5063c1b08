#pragma once
// The application's perks for one test: the database built from the perks
// given in the XML text form, emptied again when the table goes.
//
//     PerkTable perks(Perk("haste", "<f_liveTime>10</f_liveTime>", {Effect("speed", "<f_value>2</f_value>")}));
//     Game::Application::Instance().GetPerksDB()->Find(eTag("Haste"));   // the description
//     rpg->ApplyPerk(eTag("haste"));
//     HeldPerks(unit);                                                     // {haste}
#include <initializer_list>
#include <string>
#include <vector>

#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

// One effect node of the kind, with more values in the text form.
std::string Effect(const std::string& type, const std::string& values = std::string());
// One perk node of the name, with its values and effect nodes.
std::string Perk(const std::string& name, const std::string& values, std::initializer_list<std::string> effects);

// The names of the perks on the unit's RPG module, in order.
std::vector<eTag> HeldPerks(const xEntity::eEntity* unit);

class PerkTable {
public:
    // The database built from the perk nodes.
    explicit PerkTable(const std::string& perks);
    // The database emptied.
    ~PerkTable();
    PerkTable(const PerkTable&) = delete;
    PerkTable& operator=(const PerkTable&) = delete;
};
