#pragma once
// The elixirs the game knows, each by its name tag with its elixir kind
// and the perk it gives; the application object holds the one table.
//
//     Game::Application::Instance().Elixirs().Add({eTag("swift"), eTag("speed"), eTag("haste")});
//     if (const Game::ElixirTable::Entry* e = table.Find(eTag("swift"))) Game::ElixirKindIndex(e->kind);
//     Game::Application::Instance().Elixirs().Load();   // "/gameData/units/unit_elixirs.xml"
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {

class GAME_API ElixirTable {
public:
    static constexpr size_t kMaxElixirs = 64;
    static constexpr const char* kFile = "/gameData/units/unit_elixirs.xml";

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
    size_t Size() const { return entries_.size(); }
    // Empties the table and reads the file's elixirs (each child: "name",
    // "kind", "perk"); a child without a name and one past 64 are reported
    // and skipped. A document that does not load is reported and leaves
    // the table empty.
    void Load();

private:
    std::vector<Entry> entries_;
};

// The elixirs' data base is the table.
using ElixirsDB = ElixirTable;

}  // namespace Game
