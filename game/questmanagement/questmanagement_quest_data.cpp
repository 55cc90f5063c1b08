// The designer's parameters of a quest.
#include "game/questmanagement/questmanagement_quest_data.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_localize.h"
#include "game/triggerssystem/triggerssystem_name_tables.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

using TriggerSystem::ServeNamedChoice;
using TriggerSystem::UnknownName;

// A key and the text it expands to.
void ServeKey(const char* name, string& key, string& text)
{
    if (xRix::Param(name, key) != 0 || TriggerSystem::LoadRequest())
        LocalizeOrKeep(key, text);
}

}  // namespace

SC_Quest_Data::SC_Quest_Data() = default;

SC_Quest_Data::~SC_Quest_Data() = default;

const char* SC_Quest_Data::RIX_Name() const { return "quest"; }

void SC_Quest_Data::RIX_Handle()
{
    ServeKey("Name", nameKey, nameText);
    ServeKey("Description", descriptionKey, descriptionText);
    ServeNamedChoice("Quest_type", questType, TriggerSystem::QuestKinds(), "quest", -1, UnknownName::eNone);
    const xRix::eValueInfo kingdoms = xRix::MakeSelectInfo(&GetKingdomsWithSpace, nullptr);
    xRix::Param("Kingdom", kingdom, &kingdoms);
    xRix::Param("Counter_text", counterText);
    ServeNamedChoice("Counter_type", counterType_, TriggerSystem::CounterKinds(), "quest", -1, UnknownName::eNone);
}

}  // namespace Game
