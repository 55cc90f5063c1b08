#pragma once
// The RPG parameters data base (room for 300 records), owned by the
// application. Constructed empty; Load fills it from
// "/gamedata/units/rpg_params.xml".
//
//     Game::RPGParamsDB* params = Game::Application::Instance().GetRPGParamsDB();
//     params->Load();                       // a missing file is reported, the base stays empty
//     if (params->Entries().Has("strength")) ...
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

class GAME_API RPGParamsDB {
public:
    static constexpr int kCapacity = 300;
    static constexpr const char* kFile = "/gamedata/units/rpg_params.xml";

    // Reads the parameters' names; a document that does not load is
    // reported and leaves the base empty.
    void Load();
    // The entries' names, in file order.
    const DXML::NameList& Entries() const { return entries_; }

private:
    DXML::NameList entries_{kCapacity};
};

}  // namespace Game
