#pragma once
// The artefact definitions, owned by the application. Constructed empty;
// Load fills it from "/gameData/units/unit_artefacts.xml".
//
//     Game::ArtefactsDB* artefacts = Game::Application::Instance().GetArtefactsDB();
//     artefacts->Load();                     // a missing file is reported, the base stays empty
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

class GAME_API ArtefactsDB {
public:
    static constexpr int kCapacity = 256;
    static constexpr const char* kFile = "/gameData/units/unit_artefacts.xml";

    // Reads the artefacts' names; a document that does not load is
    // reported and leaves the base empty.
    void Load();
    // The entries' names, in file order.
    const DXML::NameList& Entries() const { return entries_; }

private:
    DXML::NameList entries_{kCapacity};
};

}  // namespace Game
