// "Update quest": what its keyword does.
#include "game/triggerssystem/commands/commands_update_quest.h"

#include "game/questmanagement/questmanagement_quests.h"
#include "scene/scene/scene_current.h"

namespace Game::QuestSystem {
namespace {

// Quests::Get is asked only while the current scene has its extenders; otherwise the result is
// null, which callers must expect.
Quests* MissionQuests() { return xScene::CurrentExtenders() ? Quests::Get() : nullptr; }

// Gives -1 both for an unknown name and for a mission without quests, so one test for a negative
// index covers the two.
int FindQuest(const string& name)
{
    const Quests* quests = MissionQuests();
    return quests ? quests->Item_Find(name) : -1;
}

}  // namespace

SC_UpdateQuest::SC_UpdateQuest() : SwitchByName({"Quest", &Quests::Browse, "Update_Quest", "Q: ", "Update quest"}) {}

const char* SC_UpdateQuest::IR_Id() const { return info.key; }

void SC_UpdateQuest::Check()
{
    if (FindQuest(name) < 0)
        xDebug::Warning(0, kCheckWhere, "Can't validate Update Quest comand. Quest <" + name + "> not found!");
}

void SC_UpdateQuest::Update(const string& name, const int& enabled)
{
    const int index = FindQuest(name);
    if (index < 0) {
        xDebug::Warning(0, kRunWhere, "Can't execute Update Quest comand. Quest <" + name + "> not found!");
        return;
    }
    // Needs no null test: an index of 0 or more can only have come from an existing collection.
    Quests* quests = MissionQuests();
    // The flag is the inverse of the keyword's number: 0 passes true, while 1 or any other number
    // passes false.
    quests->Item_Turn(quests->Item(index), enabled == 0);
}

}  // namespace Game::QuestSystem
