#pragma once
// The base RPG values of every unit type (room for 300 rows), read once at
// start-up from "/gamedata/units/rpg_params.xml" and owned by the
// application. Holders keep references to the rows for their life.
//
//     Game::RpgParamsTable& table = *Game::Application::Instance().GetRPGParamsDB();
//     table.Load();                                      // a missing file is reported, the table stays empty
//     const Game::EffectorValues& row = table.Find(eTag(xEntity::Name(unit)));   // throws for no row
#include <map>

#include "base/string.h"
#include "game/game_api.h"
#include "game/magic/magic_effector_values.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace DXML {
class Node;
}

namespace Game {

class GAME_API RpgParamsTable {
public:
    static constexpr size_t kCapacity = 300;
    static constexpr const char* kFile = "/gamedata/units/rpg_params.xml";

    // Builds the table from the file; a document that does not load is
    // reported and leaves the table empty.
    void Load();
    // Replaces the rows by the root's groups' children, in order, each by
    // its "type". A row past the capacity, or one that does not read whole,
    // is reported and left out; of a type met twice the first row is found.
    void Build(const DXML::Node& root);
    // The type's row; throws std::runtime_error naming the type and the file
    // when it has none.
    const EffectorValues& Find(const eTag& type) const;
    // How many rows were read.
    size_t Size() const { return rows_.size(); }

private:
    struct ByText {
        bool operator()(const eTag& a, const eTag& b) const { return a.str() < b.str(); }
    };

    StackArray<EffectorValues, kCapacity> rows_;
    std::map<eTag, size_t, ByText> index_;
};

}  // namespace Game
