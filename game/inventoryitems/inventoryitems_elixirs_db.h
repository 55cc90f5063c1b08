#pragma once
// The elixir definitions (at most 64), owned by the application: each a
// name, the elixir's type and the perk it gives. Constructed empty; Load
// fills it once at start-up from "/gameData/units/unit_elixirs.xml".
//
//     Game::ElixirsDB* elixirs = Game::Application::Instance().GetElixirsDB();
//     elixirs->Load();                               // a missing file leaves it empty, silently
//     if (const Game::ElixirDefinition* e = elixirs->Find(eTag("swift"))) Game::ElixirKindIndex(e->type);
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace DXML {
class Node;
}

namespace Game {

struct GAME_API ElixirDefinition {
    eTag name;
    eTag type;
    eTag perk;
};

class GAME_API ElixirsDB {
public:
    static constexpr size_t kCapacity = 64;
    static const char* file;

    // Reads the root's first 64 children ("name", "type", "perk"): a name
    // met again and a perk the perks table lacks are reported and skipped.
    void Load();
    // Reads the definitions of a document's root, as Load does.
    void Read(const DXML::Node& root);
    // Appends as a load does: false, nothing changed, for a name already
    // held or a full table (the perk is not looked up).
    bool Add(const ElixirDefinition& definition);
    const ElixirDefinition* Find(const eTag& name) const;
    void CollectNames(std::vector<string>& names) const;
    void Clear() { definitions_.clear(); }
    size_t Size() const { return definitions_.size(); }

private:
    std::vector<ElixirDefinition> definitions_;
};

// Browse list of the application's elixir names, in table order; empty
// without a table.
GAME_API void GetAllElixirs(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
