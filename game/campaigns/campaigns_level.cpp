// A campaign level's links, name, checks and rebasing.
#include "game/campaigns/campaigns_level.h"

#include <algorithm>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_corpse_using_error.h"
#include "game/campaigns/campaigns_record_parts.h"
#include "game/campaigns/internal/campaigns_link_checks.h"
#include "game/campaigns/internal/campaigns_record_io.h"
#include "game/stdlib/stdlib_debug.h"

namespace Campaigns {

namespace {

// Maintains a level's links and checks or moves the texts and pointers its record holds. A link is
// two entries, one in the parent's children and one in the child's parents; SetNextLevels updates
// both, while the add, remove and clear methods touch only this level's side. ValidateLinks
// asserts that texts and links stay inside the pool and the campaign, and Rebase shifts them when
// the block has moved.
constexpr xDebug::eWhere kLevelWhere{"Level", 0};

void AddLink(LevelPtrList& list, Level* level)
{
    // A level already listed is not added twice, so a single erase is enough to remove it. On a
    // full list the push fails and this side of the link stays missing.
    if (std::find(list.begin(), list.end(), level) == list.end())
        list.TryPushBack(level, kLevelWhere);
}

} // namespace

void Level::AddParent(Level* level) { AddLink(parents, level); }

void Level::AddChild(Level* level) { AddLink(children, level); }

void Level::RemoveParent(Level* level)
{
    Level** foundParent = std::find(parents.begin(), parents.end(), level);
    Assert(foundParent != parents.end());
    // An absent level leaves the list unchanged after the assert. The removed level's own children
    // are not touched here; SetNextLevels clears them itself.
    if (foundParent != parents.end())
        parents.erase(size_t(foundParent - parents.begin()));
}

void Level::ClearLinks()
{
    parents.clear();
    children.clear();
}

void Level::SetNextLevels(const LevelPtrList& levels)
{
    // Capacity is checked before any link is cut. The argument must be a separate list of non-null
    // levels, because children is emptied before the argument is read.
    LevelPtrList::CheckReserve(levels.size());
    for (Level* child : children)
        if (child)
            child->RemoveParent(this);
    children.clear();
    for (Level* level : levels) {
        AddChild(level);
        level->AddParent(this);
    }
}

void Level::SetName(const StdLib::RefString& newName)
{
    Assert(!newName.IsEmpty());
    if (!(newName == levelName))
        levelName = newName;
}

void Level::ValidateLinks(const CharPool& pool, const Campaign& campaign) const
{
    if (LinkChecks::LevelHolds(*this, LinkChecks::PoolRange(pool), LinkChecks::LevelRange(campaign.levels)))
        return;
    // Something fails: every check again, each asserted.
    Assert(pool.IsIn(levelName));
    Assert(pool.IsIn(levelPicture));
    Assert(pool.IsIn(levelButtonActive));
    Assert(pool.IsIn(levelButtonPassed));
    Assert(pool.IsIn(levelTrueFolder));
    for (const StdLib::RefString* corpseIter = corpsesToPlay.begin(); corpseIter != corpsesToPlay.end(); ++corpseIter)
        Assert(pool.IsIn(*corpseIter));
    onCompleteRules.ValidateLinks(pool);
    for (const StdLib::RefString* nameIter = levelsToComplete.begin(); nameIter != levelsToComplete.end();
         ++nameIter)
        Assert(pool.IsIn(*nameIter));
    for (const QuestCompleteType* questIter = questsToComplete.begin(); questIter != questsToComplete.end();
         ++questIter)
        Assert(pool.IsIn(questIter->questName));
    for (const Level* level : parents)
        campaign.ValidateLevelPtr(level);
    for (const Level* level : children)
        campaign.ValidateLevelPtr(level);
}

void Level::CheckCorpses(const StdLib::RefString* corpses, size_t count) const
{
    const auto check = [&](const StdLib::RefString& corpse) {
        // No name is exempt, not even an empty one, and with count 0 the first check already
        // throws.
        if (std::find(corpses, corpses + count, corpse) == corpses + count)
            throw CorpseUsingError("Trying to use not existent corpse", RecordIo::Text(corpse),
                                   RecordIo::Text(levelName));
    };
    check(onCompleteRules.assignAllMoneyCorpse);
    check(onCompleteRules.assignAllUnitsCorpse);
    check(onCompleteRules.assignAllArtefactsCorpse);
    for (const StdLib::RefString& corpse : corpsesToPlay)
        check(corpse);
    for (const OnCompleteAssignRules::AssignRule& rule : onCompleteRules.assignUnits)
        check(rule.corpse);
    for (const OnCompleteAssignRules::AssignRule& rule : onCompleteRules.assignArtefacts)
        check(rule.corpse);
}

void Level::Rebase(ptrdiff_t d)
{
    // Pointers to the members let the loop change each reference in place. A new text or link
    // field must be added to this method, or after a copy it would still point into the old block.
    // The call is qualified because Level::Rebase hides the namespace's function.
    for (StdLib::RefString* ref : {&levelName, &levelPicture, &levelButtonActive, &levelButtonPassed, &levelTrueFolder})
        Campaigns::Rebase(*ref, d);
    for (StdLib::RefString& corpse : corpsesToPlay)
        Campaigns::Rebase(corpse, d);
    for (StdLib::RefString& name : levelsToComplete)
        Campaigns::Rebase(name, d);
    for (QuestCompleteType& quest : questsToComplete)
        Campaigns::Rebase(quest.questName, d);
    onCompleteRules.Rebase(d);
    for (Level*& level : parents)
        RebasePointer(level, d);
    for (Level*& level : children)
        RebasePointer(level, d);
}

int32_t OperatorFromName(const string& text)
{
    // Any other text gives OPERATOR_NONE, with which CheckExtraConditions answers true whatever
    // the conditions say.
    if (text == "AND")
        return OPERATOR_AND;
    return text == "OR" ? OPERATOR_OR : OPERATOR_NONE;
}

string OperatorName(int32_t op)
{
    if (op == OPERATOR_AND)
        return "AND";
    return op == OPERATOR_OR ? "OR" : "";
}

} // namespace Campaigns
