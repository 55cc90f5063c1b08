// A quest's course: its launch, its end by victory or defeat, its restart.
#include "game/questmanagement/questmanagement_quest.h"

#include "base/event.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/questmanagement/questmanagement_quest_banner_manager.h"
#include "game/questmanagement/questmanagement_quest_components.h"
#include "game/questmanagement/questmanagement_quest_events.h"
#include "game/questmanagement/questmanagement_search_quest_banner.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "loombase/quant.h"

namespace Game {

// Moves a quest from waiting to launched to finished. Evaluate drives it: while the quest is
// active and enabled it asks the launch condition, then updates the counter and asks victory and
// defeat. Launch and Finish send the events and switch the banners, and SetDisabled(false) puts
// the quest back to waiting. Conditions, reactions and the counter may each be null and are tested
// before use.
template <>
SC_Quest::QuestComponent<SC_Quest::Condition>::Creator& SC_Quest::QuestComponent<SC_Quest::Condition>::Slot()
{
    static Creator creator = nullptr;
    return creator;
}

template <>
SC_Quest::QuestComponent<SC_Quest::Action>::Creator& SC_Quest::QuestComponent<SC_Quest::Action>::Slot()
{
    static Creator creator = nullptr;
    return creator;
}

SC_Quest::Condition::~Condition() = default;

SC_Quest::Action::~Action() = default;

SC_Quest::SC_Quest()
    : launch_(Condition::Create()),
      victory_(Condition::Create()),
      defeat_(Condition::Create()),
      victoryReaction_(Action::Create()),
      defeatReaction_(Action::Create())
{
}

SC_Quest::~SC_Quest() = default;

const char* SC_Quest::RIX_Name() const { return "quest"; }

Kingdom* SC_Quest::FindKingdom() const
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    return kingdoms ? kingdoms->FindByName(data.kingdom) : nullptr;
}

void SC_Quest::Init()
{
    for (Condition* condition : {launch_.get(), victory_.get(), defeat_.get()})
        if (condition)
            condition->Init();
    for (Action* reaction : {victoryReaction_.get(), defeatReaction_.get()})
        if (reaction)
            reaction->Compile();
    // A counter that is already running is not started a second time.
    if (ScriptCounter* counter = data.Counter(); counter && !counter->IsStarted())
        counter->Start();
    // Banners are not saved: a quest running in a loaded game shows its
    // own again.
    if (launched && state == kActive && !disabled_)
        RegisterBanners(true);
}

void SC_Quest::Evaluate()
{
    if (state != kActive || disabled_)
        return;
    if (!launched) {
        if (!launch_ || !launch_->Evaluate())
            return;
        // There is no return after the launch, so a quest whose launch and victory conditions both
        // hold launches and finishes in the same call.
        Launch();
    }
    if (ScriptCounter* counter = data.Counter())
        counter->Update();
    // Victory is asked first. If both conditions hold in one check the quest is won, and defeat is
    // not even evaluated.
    if (victory_ && victory_->Evaluate())
        Finish(kVictory, victoryReaction_.get());
    else if (defeat_ && defeat_->Evaluate())
        Finish(kDefeat, defeatReaction_.get());
}

void SC_Quest::Launch()
{
    QuestLaunched record{data.nameText, FindKingdom()};
    eEventValue<QuestLaunched> value(&record);
    // The event goes out before launched and launchTime are set, so code running during Send still
    // sees the quest as waiting.
    eEvent(kEventQuestLaunched, &value).Send();
    launched = true;
    if (ScriptCounter* counter = data.Counter())
        counter->Start();
    launchTime = eQuantImpl::current;
    RegisterBanners(true);
}

void SC_Quest::Finish(State result, Action* reaction)
{
    // The order matters to code called from here: the banners are already down and the state is
    // still kActive while the reaction runs, whereas the result is set before the finish event is
    // sent.
    RegisterBanners(false);
    if (reaction)
        reaction->Execute(nullptr);
    state = result;
    QuestFinished record{data.nameText, result == kDefeat ? 1 : 0, FindKingdom()};
    eEventValue<QuestFinished> value(&record);
    eEvent(kEventQuestFinished, &value).Send();
}

void SC_Quest::SetDisabled(bool disabled)
{
    // Disabling only sets the flag: launched, state and shown banners stay as they are, and
    // Evaluate stops acting.
    disabled_ = disabled;
    if (disabled)
        return;
    // A restart: the banners of a launch still running go first, or they
    // would be counted twice by the next one.
    RegisterBanners(false);
    launched = false;
    for (Condition* condition : {launch_.get(), victory_.get(), defeat_.get()})
        if (condition)
            condition->Reset();
    // The counter is started here for the wait and once more by Launch.
    if (ScriptCounter* counter = data.Counter())
        counter->Start();
    state = kActive;
}

void SC_Quest::RegisterBanners(bool registering)
{
    // The flag pairs each registration with one removal, so Finish and SetDisabled can ask for
    // removal without knowing whether banners are up. Without a victory condition there is nothing
    // to search.
    if (bannersShown_ == registering || !victory_)
        return;
    bannersShown_ = registering;
    QuestBannerManager* manager = QuestBannerManager::Get();
    if (!manager)
        return;
    SearchQuestBanner search;
    // The banners are searched for anew in both directions; the quest keeps no list of them.
    victory_->Search(search);
    for (QuestBanner* banner : search.banners) {
        if (registering)
            manager->Register(banner);
        else
            manager->Unregister(banner);
    }
}

}  // namespace Game
