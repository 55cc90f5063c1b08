#pragma once
// The elixirs the game knows, each by its name tag with its elixir kind
// and the perk it gives; the application object holds the one table.
//
//     Game::Application::Instance().Elixirs().Add({eTag("swift"), eTag("speed"), eTag("haste")});
//     if (const Game::ElixirTable::Entry* e = table.Find(eTag("swift"))) Game::ElixirKindIndex(e->kind);
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {

class GAME_API ElixirTable {
public:
    struct Entry {
        eTag name;
        eTag kind;
        eTag perk;
    };
    // A name met again replaces its entry.
    void Add(const Entry& entry);
    // The entry of the name, or null.
    const Entry* Find(const eTag& name) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Game
