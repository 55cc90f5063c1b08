/*
 * Tests whether a mission quest is in a chosen state, and lets the editor pick, store and
 * summarise that choice. HandleProperties fills the two fields, and Store writes them into the
 * script call. Holds works from its arguments alone, so it needs no term object when the script
 * runs.
 */
#include "game/triggerssystem/terms/terms_quest_complete.h"

#include "game/questmanagement/questmanagement_quests.h"
#include "game/triggerssystem/triggerssystem_name_tables.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

SC_QuestComplete::SC_QuestComplete() : NameCheckedTerm(&info, kNoName) {}

void SC_QuestComplete::HandleProperties()
{
    const xRix::eValueInfo choice = xRix::MakeSelectInfo(&Quests::Browse, nullptr);
    xRix::Param("quest", quest, &choice);
    // The names offered come from the same table that Summary searches, so the list and the
    // summary line agree.
    ServeNamedChoice("state", state, QuestStates(), info.key);
}

void SC_QuestComplete::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_QuestComplete ";
    compiler.Quoted(quest);
    compiler << " " << std::to_string(state) << "}";
}

void SC_QuestComplete::Summary(string& text, const xRix::eValueInfo&) const
{
    const xEnumWithNames::eItem* row = ChoiceRow(QuestStates(), state);
    text = "Q: " + quest + "S: " + (row ? row->name : "");
}

bool SC_QuestComplete::Holds(const string& quest, const int& state)
{
    // Through the quest's tag, as the quests look their names up.
    const Quests* quests = Quests::SE_Find();
    // No quest list and no quest of the name both end as null, so the result is false even when
    // the state asked for is 0.
    const SC_Quest* found = quests ? quests->Find(quest) : nullptr;
    return found && found->state == state;
}

}  // namespace Game::TriggerSystem
