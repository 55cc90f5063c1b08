#pragma once
// For each unit type that a bought upgrade produces, the type it is
// upgraded from, gathered from the shops' upgrade offers at start-up.
//
//     Game::HeroBaseMap::Instance().Build();
//     Game::HeroBaseMap::Instance().BaseOf("hero_paladin");   // "hero_knight"
#include <map>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class GAME_API HeroBaseMap {
public:
    // Made afresh from every unit upgrade of every shop; a later offer of
    // the same target wins.
    void Build();
    // The base raw id, or "".
    string BaseOf(const string& raw) const;
    // The game's map, built at start-up.
    static HeroBaseMap& Instance();

private:
    std::map<string, string> bases_;
};

}  // namespace Game
