#pragma once
// What happens to the player's carried-over assets when a level is won: the
// corpses that receive all units, the money and all artefacts, single-unit
// and single-artefact exceptions, the levels to show afterwards and a crown
// to open. A flat record inside the level: every text a reference into the
// campaign's pool, copied, rebased and compared as a plain record.
//
//     Campaigns::OnCompleteAssignRules rules;
//     rules.Load(levelNode.GetExistingNode("OnLevelComplete"), campaignPool);   // throws DXML exceptions
//     rules.Store(outNode.AddNode("OnLevelComplete"));
#include <cstddef>
#include <type_traits>

#include "game/campaigns/campaigns_char_pool.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace DXML {
class Node;
}

namespace Campaigns {

struct GAME_API OnCompleteAssignRules {
    static constexpr size_t kMaxRules = 10;
    static constexpr size_t kMaxShowLevels = 28;

    // One unit or artefact and the corpse it goes to; neither empty once loaded.
    struct AssignRule {
        StdLib::RefString name;
        StdLib::RefString corpse;
        bool operator==(const AssignRule&) const = default;
    };

    StdLib::RefString assignAllUnitsCorpse;      // never empty once loaded
    StdLib::RefString assignAllMoneyCorpse;      // never empty once loaded
    StdLib::RefString assignAllArtefactsCorpse;  // may be empty
    Game::StackArray<AssignRule, kMaxRules> assignUnits;
    Game::StackArray<AssignRule, kMaxRules> assignArtefacts;
    Game::StackArray<StdLib::RefString, kMaxShowLevels> showLevels;  // unhidden by the completion
    StdLib::RefString openCrown;                 // empty when the file names none

    // Fills the record from the "OnLevelComplete" node, texts interned into
    // the pool; any bad content throws a DXML exception prefixed with
    // "Level complete assign rules loading failed:\n", the record unchanged.
    void Load(const DXML::Node& node, CharPool& pool);
    // Writes the record into a node already named "OnLevelComplete".
    void Store(DXML::Node& node) const;
    // Asserts that every reference but the crown lies in the pool.
    void ValidateLinks(const CharPool& pool) const;
    // Moves every non-empty reference by d bytes.
    void Rebase(ptrdiff_t d);

    bool operator==(const OnCompleteAssignRules&) const = default;
};

static_assert(std::is_trivially_copyable_v<OnCompleteAssignRules>);

} // namespace Campaigns
