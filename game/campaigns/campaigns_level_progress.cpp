// A campaign level's progress: completion, extra conditions and the walks.
#include <algorithm>

#include "game/campaigns/campaigns_level.h"
#include "game/stdlib/stdlib_debug.h"

namespace Campaigns {

namespace {

// Applies a level's result to its neighbours and walks the graph of levels. MakeComplete marks the
// level, closes its siblings and then judges its children, using CheckExtraConditions for each
// child whose victory condition is met. The walks go on only through completed levels, and a list
// of visited levels keeps them from running round a cycle.
constexpr xDebug::eWhere kLevelWhere{"Level", 0};

bool Contains(const LevelPtrList& list, const Level* level)
{
    return std::find(list.begin(), list.end(), level) != list.end();
}

// A sibling closes unless it is a bonus level or a completed level that
// cannot be played again.
void CloseSibling(Level& sibling)
{
    // Locking also replaces LEVEL_COMPLETED, so a repeatable sibling won earlier no longer counts
    // as completed, though its last result stays.
    if (sibling.victoryCondition == kNoResult && (sibling.repeatable || !sibling.IsCompleted()))
        sibling.state = LEVEL_LOCKED;
}

} // namespace

void Level::MakeComplete(int completeResult)
{
    if (completeResult == kIgnoredResult)
        return;
    lastCompleteResult = completeResult;
    if (completeResult == kNoResult)
        return;
    // Set before the children are judged, because their extra conditions may ask whether this very
    // level is complete.
    state = LEVEL_COMPLETED;
    // Only a level without a victory condition closes its siblings. This runs before the loop over
    // the children, so a level that is both sibling and child gets its final state there.
    if (victoryCondition == kNoResult) {
        for (Level* parent : parents) {
            if (!parent)
                continue;
            for (Level* sibling : parent->children)
                if (sibling && sibling != this)
                    CloseSibling(*sibling);
        }
    }
    for (Level* child : children) {
        // A null link is a broken record: reported, and never followed.
        Assert(child);
        if (!child || (child->IsCompleted() && !child->repeatable))
            continue;
        // With result 2, a child whose condition is 3 is locked, while one with condition 2 or -3
        // opens if its extra conditions hold.
        if (completeResult >= child->victoryCondition && child->CheckExtraConditions()) {
            child->state = LEVEL_AVAILABLE;
            child->lastCompleteResult = kNoResult;
            child->hidden = false;
        } else {
            child->state = LEVEL_LOCKED;
        }
    }
}

bool Level::CheckExtraConditions() const
{
    if (!conditionsChecker)
        return true;
    bool result = true;
    // Combines one value; false ends the evaluation.
    const auto combine = [&](bool value) {
        // AND stops at the first false and OR at the first true, so result is the value last seen.
        // For OR, false then true ends with true. With both lists empty nothing is combined and
        // the answer is true, even for OR.
        switch (extraConditionsOperator) {
        case OPERATOR_AND:
            result = value;
            return value;
        case OPERATOR_OR:
            result = value;
            return !value;
        default:
            result = true;
            return false;
        }
    };
    for (const StdLib::RefString& name : levelsToComplete)
        if (!combine(conditionsChecker->IsLevelComplete(name)))
            return result;
    // A quest with expected false is met while the checker answers that it is not done.
    for (const QuestCompleteType& quest : questsToComplete)
        if (!combine(conditionsChecker->IsQuestDone(quest) == quest.expected))
            return result;
    return result;
}

bool Level::HasAvailableLevels(LevelPtrList& path)
{
    if (state == LEVEL_AVAILABLE && victoryCondition == kNoResult)
        return true;
    if (state != LEVEL_COMPLETED)
        return false;
    // The path holds only the chain from the start to this level and is popped on the way back, so
    // another route may visit the level again. A full path ends the search here with false.
    if (!path.TryPushBack(this, kLevelWhere))
        return false;
    bool answer = false;
    for (Level* child : children) {
        if (child && !Contains(path, child) && child->HasAvailableLevels(path)) {
            answer = true;
            break;
        }
    }
    Assert(path.back() == this);
    path.pop_back();
    return answer;
}

void Level::CollectAvailable(Level* level, LevelPtrList& available, LevelPtrList& completed)
{
    if (!level)
        return;
    if (level->state == LEVEL_AVAILABLE) {
        if (!Contains(available, level))
            available.TryPushBack(level, kLevelWhere);
        return;
    }
    // The completed list doubles as the visited set: the level is entered before its children are
    // followed, which ends cycles. A level already in the list on entry is skipped along with its
    // children.
    if (level->state != LEVEL_COMPLETED || Contains(completed, level) || !completed.TryPushBack(level, kLevelWhere))
        return;
    for (Level* child : level->children)
        CollectAvailable(child, available, completed);
}

void Level::CollectCompleted(Level* level, LevelPtrList& completed)
{
    // Available and locked levels end the walk, so completed levels behind them are not collected
    // unless another route leads there.
    if (!level || level->state != LEVEL_COMPLETED || Contains(completed, level) ||
        !completed.TryPushBack(level, kLevelWhere))
        return;
    for (Level* child : level->children)
        CollectCompleted(child, completed);
}

} // namespace Campaigns
