#pragma once
// The enchant definitions (at most 32), owned by the application.
// Constructed empty; Load fills it from "/gameData/units/unit_enchants.xml".
//
//     Game::EnchantsDB* enchants = Game::Application::Instance().GetEnchantsDB();
//     enchants->Load();                      // past 32 enchants: reported and skipped
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

class GAME_API EnchantsDB {
public:
    static constexpr int kMaxEnchants = 32;
    static constexpr const char* kFile = "/gameData/units/unit_enchants.xml";

    // Reads the enchants' names; a document that does not load is
    // reported and leaves the base empty.
    void Load();
    // The entries' names, in file order.
    const DXML::NameList& Entries() const { return entries_; }

private:
    DXML::NameList entries_{kMaxEnchants};
};

}  // namespace Game
