// A campaign's progress: completing levels, saving and replaying it, and
// the corpse and checker hand-over.
#include <algorithm>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_corpse_using_error.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"

namespace Campaigns {

namespace {

constexpr xDebug::eWhere kCampaignWhere{"Campaign", 0};

} // namespace

// The level must be found as available before anything changes. Its result, its place in
// completionOrder and the reveals come first, then the final check. onFinal therefore runs with
// completed already true, but before the closing ValidateLinks.
void Campaign::CompleteLevel(const StdLib::RefString& levelName, int completeResult,
                             const std::function<void()>& onFinal)
{
    Level* completedLevel = FindAvailableLevel(levelName);
    Assert(completedLevel);
    // The assert alone does not end the call; this return keeps an unavailable name from being
    // dereferenced.
    if (!completedLevel)
        return;
    DEBUG_LOG(StdLib::LogManager::StdLog(), "Campaigns",
              "************* MakeComplete: " << RecordIo::Text(completedLevel->levelName)
                                             << " completeResult=" << completeResult);
    completedLevel->MakeComplete(completeResult);
    completionOrder.TryPushBack(completedLevel->levelName, kCampaignWhere);
    // Completing a level can only reveal others, not hide them; a name that finds no level is
    // skipped.
    for (const StdLib::RefString& shown : completedLevel->onCompleteRules.showLevels)
        if (Level* level = FindLevel(RecordIo::Text(shown).c_str()))
            level->hidden = false;
    if (IsFinalLevel(*completedLevel)) {
        completed = true;
        if (onFinal)
            onFinal();
    }
    ValidateLinks();
}

// Neither the hidden flags nor the campaign's completed flag is touched; callers that want the
// flag cleared do so themselves.
void Campaign::ResetLevelStates()
{
    for (Level& level : levels) {
        level.state = LEVEL_AVAILABLE;
        level.lastCompleteResult = kNoResult;
    }
    completionOrder.clear();
}

void Campaign::SetCompleted(bool resetLevels)
{
    completed = true;
    if (resetLevels)
        ResetLevelStates();
}

void Campaign::ClearCompleted()
{
    completed = false;
    ResetLevelStates();
}

// Completed levels come first in completion order, then the rest in the order of levels. With
// levels A, B, C and completions C, A the list is C, A, B, so LoadState can replay it front to
// back.
void Campaign::GetLevelStates(LevelStateList& out) const
{
    out.clear();
    const auto add = [&](const Level& level) {
        out.TryPushBack({RecordIo::Text(level.levelName), level.lastCompleteResult, level.hidden}, kCampaignWhere);
    };
    for (const StdLib::RefString& done : completionOrder)
        if (const Level* level = FindLevel(done))
            add(*level);
    for (const Level& level : levels)
        if (std::find(completionOrder.begin(), completionOrder.end(), level.levelName) == completionOrder.end())
            add(level);
}

void Campaign::LoadState(const LevelStateList& states)
{
    completed = false;
    ResetLevelStates();
    for (const LevelStateInfo& entry : states) {
        // A name the pool lacks names no level: looked up without growing the pool.
        Level* level = FindLevel(entry.name.c_str());
        if (!level) {
            DEBUG_LOG(StdLib::LogManager::StdErr(), "Server",
                      "Level \"" << entry.name << "\" not present in campaign");
            continue;
        }
        // Set before the replay of this entry. In a list from GetLevelStates the uncompleted
        // levels come last, so their saved flags override what earlier completions revealed.
        level->hidden = entry.hidden;
        // A real result replays the whole completion: order, reveals and the final check. Any
        // other value goes to the level alone and leaves completionOrder as it is.
        if (entry.lastCompleteResult > kNoResult)
            CompleteLevel(level->levelName, entry.lastCompleteResult);
        else
            level->MakeComplete(entry.lastCompleteResult);
    }
    ValidateLinks();
}

void Campaign::ValidateCorpses(const CorpseList& transferred) const
{
    for (const StdLib::RefString& corpse : transferred)
        if (std::find(corpsesToCreate.begin(), corpsesToCreate.end(), corpse) != corpsesToCreate.end())
            throw CorpseUsingError("Trying to create transferred corpse", RecordIo::Text(corpse), "");
    // A copy, so the campaign's own list stays as it is while the transferred corpses are added.
    Game::StackArray<StdLib::RefString, kMaxCorpses> working = corpsesToCreate;
    for (const StdLib::RefString& corpse : transferred)
        working.TryPushBack(corpse, kCampaignWhere);
    for (const Level& level : levels)
        level.CheckCorpses(working);
}

void Campaign::SetConditionsChecker(IExtraConditionsChecker* checker)
{
    // Each level keeps the bare pointer and nothing here takes ownership, so the checker has to
    // outlive its use by the levels.
    for (Level& level : levels)
        level.conditionsChecker = checker;
    ValidateLinks();
}

} // namespace Campaigns
