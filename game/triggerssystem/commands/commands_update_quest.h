#pragma once
// "Update quest": switches a quest of the mission on or off by its name.
// "on" starts the quest again from its beginning; "off" keeps it as it
// stands and stops its checks.
//
//     {Update_Quest  "Find the ring" 1}   // "Q: Find the ring E: off"
#include "base/debug.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_switch_by_name.h"

namespace Game::QuestSystem {

class GAME_API SC_UpdateQuest : public TriggerSystem::SwitchByName {
public:
    using EditorHelper = TriggerSystem::CommandEditorHelper;
    static const eInfo info;
    static constexpr xDebug::eWhere kRunWhere{"TriggersSystem/Commands/System/UpdateQuest", 45};
    static constexpr xDebug::eWhere kCheckWhere{"TriggersSystem/Commands/System/UpdateQuest", 98};

    // "Quest", an empty entry then the mission's quests; "enabled".
    SC_UpdateQuest();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // The "Can't validate" warning for a name of no quest.
    void Check() override;

    // The keyword's action; the name is compared exactly.
    static void Update(const string& quest, const int& enabled);
};

}  // namespace Game::QuestSystem
