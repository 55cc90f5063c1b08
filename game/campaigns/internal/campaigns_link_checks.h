#pragma once
// The validations' quick pass: whether every text of a record lies in its
// pool and every level link on one of its campaign's level records, each
// entry folded into one answer without a branch of its own. A validation
// takes this pass first and asserts entry by entry, in its order and with its
// texts, only when the pass fails, so a sound record costs a few comparisons
// an entry and a broken one is reported as before.
#include <cstdint>
#include <initializer_list>

#include "game/campaigns/campaigns_assign_rules.h"
#include "game/campaigns/campaigns_char_pool.h"
#include "game/campaigns/campaigns_level.h"
#include "game/stdlib/stdlib_ref_string.h"

namespace Campaigns::LinkChecks {

// The storage CharPool::IsIn tests against.
struct PoolRange {
    explicit PoolRange(const CharPool& pool)
        : start(reinterpret_cast<uintptr_t>(pool.Chars())), end(start + CharPool::GetPoolSize())
    {
    }
    // CharPool::IsIn as one expression.
    bool Holds(const StdLib::RefString& ref) const
    {
        const uintptr_t at = reinterpret_cast<uintptr_t>(ref.str);
        return (ref.len == 0) | ((at >= start) & (at + uint32_t(ref.len) < end));
    }
    template <class List>
    bool HoldsAll(const List& list) const
    {
        bool all = true;
        for (const StdLib::RefString& ref : list)
            all &= Holds(ref);
        return all;
    }

    uintptr_t start;
    uintptr_t end;
};

// The level records in use: Campaign::ValidateLevelPtr as one expression.
struct LevelRange {
    template <class Levels>
    explicit LevelRange(const Levels& levels)
        : first(reinterpret_cast<uintptr_t>(levels.begin())), end(reinterpret_cast<uintptr_t>(levels.end()))
    {
    }
    bool Holds(const Level* level) const
    {
        const uintptr_t at = reinterpret_cast<uintptr_t>(level);
        return (at >= first) & (at < end) & ((at - first) % sizeof(Level) == 0);
    }
    template <class List>
    bool HoldsAll(const List& list) const
    {
        bool all = true;
        for (const Level* level : list)
            all &= Holds(level);
        return all;
    }

    uintptr_t first;
    uintptr_t end;
};

// What OnCompleteAssignRules::ValidateLinks checks.
inline bool RulesHold(const OnCompleteAssignRules& rules, const PoolRange& pool)
{
    bool all = pool.Holds(rules.assignAllUnitsCorpse) && pool.Holds(rules.assignAllMoneyCorpse) &&
               pool.Holds(rules.assignAllArtefactsCorpse);
    for (const auto* list : {&rules.assignUnits, &rules.assignArtefacts})
        for (const OnCompleteAssignRules::AssignRule& rule : *list)
            all &= pool.Holds(rule.name) && pool.Holds(rule.corpse);
    return all && pool.HoldsAll(rules.showLevels);
}

// What Level::ValidateLinks checks.
inline bool LevelHolds(const Level& level, const PoolRange& pool, const LevelRange& levels)
{
    bool all = pool.Holds(level.levelName) && pool.Holds(level.levelPicture) && pool.Holds(level.levelButtonActive) &&
               pool.Holds(level.levelButtonPassed) && pool.Holds(level.levelTrueFolder);
    all &= pool.HoldsAll(level.corpsesToPlay) && RulesHold(level.onCompleteRules, pool) &&
           pool.HoldsAll(level.levelsToComplete);
    for (const Level::QuestCompleteType& quest : level.questsToComplete)
        all &= pool.Holds(quest.questName);
    return all && levels.HoldsAll(level.parents) && levels.HoldsAll(level.children);
}

} // namespace Campaigns::LinkChecks
