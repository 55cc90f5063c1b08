// The designer's parameters of a quest.
#include "game/questmanagement/questmanagement_quest_data.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_localize.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "game/triggerssystem/triggerssystem_browser_param.h"
#include "game/triggerssystem/triggerssystem_name_tables.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

using TriggerSystem::ServeNamedChoice;
using TriggerSystem::UnknownName;

}  // namespace

// RIX_Handle serves the quest's fields one after another and keeps the counter in step with its
// type through SetCounterType, so the counter's own parameters always reach a counter of the type
// just read.
SC_Quest_Data::SC_Quest_Data() = default;

SC_Quest_Data::~SC_Quest_Data() = default;

const char* SC_Quest_Data::RIX_Name() const { return "quest"; }

void SC_Quest_Data::RIX_Handle()
{
    // Keys picked in the key browser: files hold the keys, the editor shows
    // their texts.
    TriggerSystem::ServeLocalizedKey("Name", nameText, nameKey);
    TriggerSystem::ServeLocalizedKey("Description", descriptionText, descriptionKey);
    ServeNamedChoice("Quest_type", questType, TriggerSystem::QuestKinds(), "quest", -1, UnknownName::eNone);
    const xRix::eValueInfo kingdoms = xRix::MakeSelectInfo(&GetKingdomsWithSpace, nullptr);
    xRix::Param("Kingdom", kingdom, &kingdoms);
    xRix::Param("Counter_text", counterText);
    // The type is remembered because the next call may write counterType_ in place.
    const int32_t type = counterType_;
    ServeNamedChoice("Counter_type", counterType_, TriggerSystem::CounterKinds(), "quest", -1, UnknownName::eNone);
    const bool load = TriggerSystem::LoadRequest();
    // A load goes through here even with an unchanged type: a new quest starts at type 0 with no
    // counter, so loading type 0 changes nothing and would otherwise leave it without one.
    if (counterType_ != type || load)
        SetCounterType(counterType_);
    // The counter is started before its parameters are read, so the loaded values come on top of
    // the started state.
    if (load && counter_)
        counter_->Start();
    if (counter_)
        counter_->HandleParameters();
}

void SC_Quest_Data::SetCounterType(int32_t type)
{
    counterType_ = type;
    // A counter of the same type is kept with its state; otherwise the assignment below destroys
    // the old one, and pointers got from Counter() go with it.
    if (counter_ && counter_->IR_Id() == type)
        return;
    counter_ = ScriptCounter::Create(type);
}

}  // namespace Game
