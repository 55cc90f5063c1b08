#pragma once
// How many localized name parts each hero kind has: prefixes ("#<key>P1"
// ...), names ("#<key>N1" ...) and surnames ("#<key>S1" ...), counted once
// at start-up for every hero prototype and for the tavern's hirelings.
//
//     Game::HeroNameTable table;
//     table.Build(texts);
//     if (const Game::HeroNameTable::Counts* counts = table.Find("ranger")) ...
#include <cstdint>
#include <map>

#include "base/string.h"
#include "game/game_api.h"

namespace Localization {
class LocalizerText;
}

namespace Game {

class GAME_API HeroNameTable {
public:
    struct Counts {
        int32_t prefixes = 0;
        int32_t names = 0;
        int32_t surnames = 0;
    };

    // Once, while the table is empty: the key of every hero prototype (its
    // raw id without the first five characters; no key for a shorter id),
    // then "tavern".
    void Build(Localization::LocalizerText& localizer);
    // Each count is the number of consecutive keys present from 1 on.
    void CountNames(Localization::LocalizerText& localizer, const string& key);
    // The counts of the key, or null.
    const Counts* Find(const string& key) const;
    bool Empty() const { return counts_.empty(); }
    // The game's table, built at start-up.
    static HeroNameTable& Instance();

private:
    std::map<string, Counts> counts_;
};

// The hero raw id's key: the id without its first five characters; empty
// for a shorter id.
GAME_API string HeroKey(const string& raw);

}  // namespace Game
