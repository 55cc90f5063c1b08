// The money and quest prerequisites.
#include "game/entitytrading/entitytrading_commodity_helpers.h"

#include "base/console.h"
#include "game/entitytrading/internal/entitytrading_buyer_kingdom.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/questmanagement/questmanagement_quests.h"

namespace Game::Trading {

// Answers two prerequisites, a kingdom's money and a quest's state, each held against one stored
// parameter. In both, IsAllowed decides, FillRequirement copies that decision into a line and
// returns it, and LoadIt and Store share one key. The money check goes by the kingdom found for
// the entity, the quest check by the mission's quest list whoever the buyer is.
bool CommodityMoneyHelper::IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    (void)forCurrentPlayer;
    const BuyerKingdom buyer = FindBuyerKingdom(entity);
    // Tested before the kingdom, because a missing kingdom on its own answers false. Past this
    // point gold is an inclusive minimum: a treasury of 100 meets a gold of 100.
    if (buyer.noPlayer)
        return true;
    return buyer.kingdom && buyer.kingdom->Get(0) >= gold.value;
}

bool CommodityMoneyHelper::FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity,
                                           CommodityRequirement& record) const
{
    record.type = CommodityRequirement::kGold;
    record.value = gold.value;
    record.satisfied = IsAllowed(forCurrentPlayer, entity);
    return record.satisfied;
}

bool CommodityMoneyHelper::LoadIt(xIo::xSdl::eReaderIterator& item) { return LoadHelperEntry(item, kKey, gold); }

void CommodityMoneyHelper::Store(xIo::xSdl::eWriter& writer) const { StoreHelperEntry(writer, kKey, gold); }

void CommodityMoneyHelper::RIX_Handle()
{
    gold.Serve();
    if (gold.value >= 0.0f)
        return;
    xConsole::eWriter(3) << kNegativeGold << xConsole::endl;
    // A served -5 ends as 0 after the message. In a mission the 0 is also marked as changed, since
    // a parameter stores only what was changed; elsewhere the mark stays as Serve left it.
    gold.value = 0.0f;
    if (IsMission())
        gold.changed = true;
}

namespace {

// The mission's quest names: the quest parameter's choices.
void BrowseQuests(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // With no quest list the choices simply stay empty.
    if (const Quests* quests = Quests::SE_Find())
        for (int i = 0; i < quests->Size(); ++i)
            items.items.push_back(quests->Quest(i)->name.str());
}

}  // namespace

CommodityQuestHelper::CommodityQuestHelper() : quest("Quest", string(), &BrowseQuests) {}

bool CommodityQuestHelper::IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    (void)forCurrentPlayer;
    (void)entity;
    // Answered before the lookup, so an offer that names no quest writes nothing to the console.
    // Just one single space counts as blank; two spaces would be looked up as a name.
    if (quest.value.empty() || quest.value == " ")
        return true;
    const Quests* quests = Quests::SE_Find();
    const SC_Quest* found = quests ? quests->Find(quest.value) : nullptr;
    // A missing quest list ends here too, so a named quest is then refused, and each call reports
    // it again.
    if (!found) {
        xConsole::eWriter(3) << kMissingQuest << quest.value << ">" << xConsole::endl;
        xConsole::eWriter(3) << kCheckPrerequisites << xConsole::endl;
        return false;
    }
    return found->state == 1;
}

bool CommodityQuestHelper::FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity,
                                           CommodityRequirement& record) const
{
    record.type = CommodityRequirement::kQuest;
    const Quests* quests = Quests::SE_Find();
    // This lookup serves the title alone. If it finds nothing, the text keeps what the record
    // held, and IsAllowed below searches again and reports the missing quest.
    if (const SC_Quest* found = quests ? quests->Find(quest.value) : nullptr)
        record.text = found->data.nameText;
    record.satisfied = IsAllowed(forCurrentPlayer, entity);
    return record.satisfied;
}

bool CommodityQuestHelper::LoadIt(xIo::xSdl::eReaderIterator& item) { return LoadHelperEntry(item, kKey, quest); }

void CommodityQuestHelper::Store(xIo::xSdl::eWriter& writer) const { StoreHelperEntry(writer, kKey, quest); }

}  // namespace Game::Trading
