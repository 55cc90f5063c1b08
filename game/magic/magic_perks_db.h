#pragma once
// The perk definitions the item loaders consult, owned by the application.
// Constructed empty; Load fills it from "/gameData/units/unit_perks.xml".
//
//     Game::PerksDB* perks = Game::Application::Instance().GetPerksDB();
//     perks->Load();                         // a missing file is reported, the base stays empty
//     if (perks->Entries().Has("haste")) ...
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

class GAME_API PerksDB {
public:
    static constexpr int kCapacity = 256;
    static constexpr const char* kFile = "/gameData/units/unit_perks.xml";

    // Reads the perks' names; a document that does not load is reported
    // and leaves the base empty.
    void Load();
    // The entries' names, in file order.
    const DXML::NameList& Entries() const { return entries_; }

private:
    DXML::NameList entries_{kCapacity};
};

}  // namespace Game
