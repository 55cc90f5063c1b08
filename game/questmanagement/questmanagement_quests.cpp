// The mission's quests: the tick, the vector's operations, the browse list.
#include "game/questmanagement/questmanagement_quests.h"

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/questmanagement/questmanagement_quest_wrappers.h"
#include "scene/scene/scene.h"

namespace Game {

// Holds the mission's quests as a reflected vector and evaluates each of them in order at a fixed
// period of game time. The vector's item operations are overridden so that an editor's naming,
// switching and deleting act on the quest itself. Deleting is the delicate one: threads may still
// be running the quest's code, so they are stopped before the quest is freed. Lookups go by name
// and give the first match.
Quests::Quests() { VectorInfo().Set(0x7F); }

// Cleared here, while this class's overrides still apply; from a base class's destructor a virtual
// call would no longer reach Item_Delete below.
Quests::~Quests() { Clear(); }

xScene::eExtender::eQuantInfo Quests::QuantInfo() const { return {xScene::ESQO_BetweenEntities, -1}; }

xScene::eExtenderStorePlace Quests::StorePlace() const { return xScene::ESP_All; }

xRix::eServer* Quests::RIX_Server() { return static_cast<xRix::eVector<SC_Quest>*>(this); }

void Quests::Quant()
{
    // The timer is asked last, so outside game mode it is neither consulted nor restarted.
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode() || !timer_.RunOut())
        return;
    // The period starts anew from this check, so a late check is not made up for: one made at 0.40
    // puts the next at 0.65, not at 0.50.
    timer_.Start(kPeriod);
    for (int i = 0; i < Size(); ++i) {
        // The next quest's parts are asked for while this one is checked:
        // each lies apart in memory, and a check would wait on them.
        if (const SC_Quest* next = i + 1 < Size() ? Quest(i + 1) : nullptr) {
            // A prefetch is only a hint and does not fault on a bad address, so a quest without a
            // condition needs no null test here.
            __builtin_prefetch(next->data.Counter());
            __builtin_prefetch(next->VictoryCondition());
            __builtin_prefetch(next->DefeatCondition());
        }
        if (SC_Quest* quest = Quest(i))
            quest->Evaluate();
    }
}

void Quests::Init()
{
    for (int i = 0; i < Size(); ++i)
        if (SC_Quest* quest = Quest(i))
            quest->Init();
}

void Quests::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const SC_Quest*>(item)->name.str();
}

bool Quests::Item_Name(xRix::eServer* item, const string& name) const
{
    static_cast<SC_Quest*>(item)->name = eTag(name);
    return true;
}

// The vector speaks of "on" and the quest of "disabled", so both overloads negate the value.
void Quests::Item_Turn(xRix::eServer* item, bool on) { static_cast<SC_Quest*>(item)->SetDisabled(!on); }

bool Quests::Item_Turn(const xRix::eServer* item) const { return !static_cast<const SC_Quest*>(item)->Disabled(); }

// The base class frees the item last, and with it the atoms that running threads point to. The
// three conditions and two reactions are therefore gone through first. Parts that are not script
// wrappers fail the cast and are passed over, and Stop ignores a wrapper without code.
void Quests::Item_Delete(xRix::eServer* item)
{
    const auto* quest = static_cast<const SC_Quest*>(item);
    if (QuestThreads* threads = destroyed_ ? nullptr : QuestThreads::SE_Find()) {
        for (const SC_Quest::Condition* condition :
             {quest->LaunchCondition(), quest->VictoryCondition(), quest->DefeatCondition()})
            if (const auto* wrapper = dynamic_cast<const ScriptQuestConditionWrapper*>(condition))
                threads->Stop(wrapper->Code());
        for (const SC_Quest::Action* reaction : {quest->VictoryReaction(), quest->DefeatReaction()})
            if (const auto* wrapper = dynamic_cast<const ScriptQuestActionWrapper*>(reaction))
                threads->Stop(wrapper->Code());
    }
    xRix::eVector<SC_Quest>::Item_Delete(item);
}

// The text is made a tag once and compared with each name. Among quests of the same name the first
// in order is found; -1 means none.
int Quests::Item_Find(const string& name) const
{
    const eTag tag(name);
    for (int i = 0; i < Size(); ++i)
        if (Quest(i)->name == tag)
            return i;
    return -1;
}

const char* Quests::CopyPasteSignature() const { return "helper.quests"; }

SC_Quest* Quests::Selected() const
{
    for (int i = 0; i < Size(); ++i)
        if (Quest(i)->name.str() == selected_.str())
            return Quest(i);
    return nullptr;
}

KingdomDescriptor Quests::KingdomOf(const SC_Quest& quest)
{
    return KingdomDescriptor(quest.data.kingdom.empty() ? eTag() : eTag(quest.data.kingdom));
}

void Quests::Browse(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // Added before the quests are looked up, so it is there in every case. In a list that starts
    // empty, quest 0 is entry 1, quest 1 is entry 2, and so on.
    items.items.emplace_back();
    if (const Quests* quests = SE_Find())
        for (int i = 0; i < quests->Size(); ++i)
            items.items.push_back(quests->Quest(i)->name.str());
}

}  // namespace Game
