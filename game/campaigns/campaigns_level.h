#pragma once
// One level of a campaign as a flat record: its names and pictures, the
// corpses that play it, the conditions that open it, the rules applied when
// it is won, its links to the levels before and after it, and its progress.
// Every text is a reference into the campaign's pool and every link a
// pointer into the same campaign record, so the campaign copies as one block
// and a rebase.
//
//     Campaigns::Level& ford = campaign.levels[0];
//     ford.MakeComplete(3);                      // opens or locks the levels around it
//     Game::StackArray<Campaigns::Level*, 28> path;
//     bool more = root.HasAvailableLevels(path); // a playable level reachable from root
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/campaigns/campaigns_assign_rules.h"
#include "game/campaigns/campaigns_char_pool.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "base/string.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace DXML {
class Node;
}

namespace Campaigns {

class Campaign;
class IExtraConditionsChecker;
struct Level;

inline constexpr size_t kMaxLevels = 28;
using LevelPtrList = Game::StackArray<Level*, kMaxLevels>;
using RefList = Game::StackArray<StdLib::RefString, kMaxLevels>;

// The level's states and results.
enum LevelState : int32_t { LEVEL_AVAILABLE = 0, LEVEL_COMPLETED = 1, LEVEL_LOCKED = 2 };
inline constexpr int32_t kNoResult = -3;       // no completion, or no victory condition
inline constexpr int32_t kIgnoredResult = -2;  // a completion that changes nothing
// How the extra conditions combine.
enum ConditionOperator : int32_t { OPERATOR_NONE = 0, OPERATOR_AND = 1, OPERATOR_OR = 2 };

struct GAME_API Level {
    static constexpr size_t kMaxCorpses = 4;
    static constexpr size_t kMaxQuests = 5;

    // A quest that must answer `expected` for the level to open.
    struct QuestCompleteType {
        StdLib::RefString questName;
        bool expected = true;
        bool operator==(const QuestCompleteType&) const = default;
    };
    struct Location {
        float x = 0.5f;
        float y = 0.5f;
        bool operator==(const Location&) const = default;
    };

    StdLib::RefString levelName;          // unique in the campaign
    StdLib::RefString levelPicture;       // upper case
    StdLib::RefString levelButtonActive;  // the button while the level can be played
    StdLib::RefString levelButtonPassed;  // the button once it is passed
    StdLib::RefString levelTrueFolder;
    Game::StackArray<StdLib::RefString, kMaxCorpses> corpsesToPlay;
    RefList levelsToComplete;             // levels that must be complete
    Game::StackArray<QuestCompleteType, kMaxQuests> questsToComplete;
    OnCompleteAssignRules onCompleteRules;
    LevelPtrList parents;                 // levels that lead here
    LevelPtrList children;                // levels that follow
    Location location;
    int32_t lastCompleteResult = kNoResult;
    int32_t state = LEVEL_AVAILABLE;
    int32_t victoryCondition = kNoResult;  // the least result of a parent that opens it
    int32_t extraConditionsOperator = OPERATOR_NONE;
    bool hasAftermath = false;
    bool showOnStrategicMap = false;
    bool hasStartingShop = false;
    bool isMovieOnly = false;
    bool root = false;
    bool repeatable = true;
    bool hidden = false;
    IExtraConditionsChecker* conditionsChecker = nullptr;

    Level() = default;

    // Records the result and opens, locks or closes the levels around it;
    // -2 changes nothing, -3 only records.
    void MakeComplete(int completeResult);
    // Whether the extra conditions hold, asked of the checker (none: they do).
    bool CheckExtraConditions() const;
    // Whether a playable level without victory condition is reachable from
    // here through completed levels; the path guards against cycles.
    bool HasAvailableLevels(LevelPtrList& path);
    // The walks of the campaign's queries: available levels (state 0) and
    // completed ones reachable through completed levels, each once.
    static void CollectAvailable(Level* level, LevelPtrList& available, LevelPtrList& completed);
    static void CollectCompleted(Level* level, LevelPtrList& completed);

    // Appends unless the same pointer is there; a 29th is reported.
    void AddParent(Level* level);
    void AddChild(Level* level);
    // Removes the level from the parents, the others keeping their order.
    void RemoveParent(Level* level);
    void ClearLinks();
    // Replaces the children, both sides of every link kept consistent.
    void SetNextLevels(const LevelPtrList& levels);
    // Takes the pooled name unless it equals the current one.
    void SetName(const StdLib::RefString& newName);
    const StdLib::RefString& GetLevelName() const { return levelName; }
    bool IsCompleted() const { return state == LEVEL_COMPLETED; }

    // Asserts that every text lies in the pool and every link is one of the
    // campaign's levels.
    void ValidateLinks(const CharPool& pool, const Campaign& campaign) const;
    // Throws CorpseUsingError for the first corpse the level names that the
    // list lacks: money, units, artefacts, corpses to play, unit rules,
    // artefact rules.
    template <class List>
    void CheckCorpses(const List& corpses) const
    {
        CheckCorpses(corpses.begin(), corpses.size());
    }
    void CheckCorpses(const StdLib::RefString* corpses, size_t count) const;
    // Reads the level's node, texts interned into the pool; the next levels
    // are read by the campaign. Bad content throws a DXML exception.
    void Load(const DXML::Node& node, CharPool& pool);
    // Writes the level into a node named "Level"; extra conditions and
    // "repeatable" only for a version above 1.
    void Save(DXML::Node& node, int32_t version) const;
    // Moves every non-empty text and every link by d bytes. The checker
    // lives outside the record and keeps its address.
    void Rebase(ptrdiff_t d);
};

static_assert(std::is_trivially_copyable_v<Level>);

// Answers a level's extra conditions for one campaign.
class GAME_API IExtraConditionsChecker {
public:
    // Whether the named level of the campaign is complete.
    virtual bool IsLevelComplete(const StdLib::RefString& levelName) = 0;
    // Whether the quest is done.
    virtual bool IsQuestDone(const Level::QuestCompleteType& quest) = 0;

protected:
    ~IExtraConditionsChecker() = default;
};

// "AND" 1, "OR" 2, anything else 0; and back (0 gives "").
GAME_API int32_t OperatorFromName(const string& text);
GAME_API string OperatorName(int32_t op);

} // namespace Campaigns
