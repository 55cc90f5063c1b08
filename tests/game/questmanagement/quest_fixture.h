/*
 * Gives a test a scene, a way to fill it with quests, and a text record of what those quests
 * report. Quest makes a quest and hangs terms on its conditions, and the Add overloads put further
 * terms or reaction commands on it. Conditions and reactions belong in place before Start, because
 * the quests compile then and a compiled condition does not follow later edits. From there
 * HandleEvent turns each launch or finish event into one line of told, in the order of arrival,
 * for the test to compare.
 */
#pragma once
// A scene with quests made for the test: conditions of expressions and
// banner terms, and the quest events as text.
#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/questmanagement/questmanagement_quest_events.h"
#include "game/questmanagement/questmanagement_quest_wrappers.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "scene/helper/helper_script_command_simple.h"
#include "scene/helper/helper_script_commands.h"
#include "scene/helper/helper_script_condition.h"
#include "tests/game/questmanagement/quest_probes.h"
#include "tests/game/support/extender_scene.h"

class QuestScene : public eEventable {
public:
    QuestScene()
    {
        // The probe counters and flags are globals shared by all tests of the process, so each
        // test starts by zeroing them.
        QuestProbes::Reset();
        SetHandler(Game::kEventQuestLaunched);
        SetHandler(Game::kEventQuestFinished);
    }

    // A quest of that name; null expressions leave a condition empty.
    Game::SC_Quest* Quest(const char* name, const char* launch, const char* victory, const char* defeat)
    {
        auto* quest = static_cast<Game::SC_Quest*>(quests->Item_Get(name));
        quest->data.nameText = name;
        Add(quest->LaunchCondition(), launch);
        Add(quest->VictoryCondition(), victory);
        Add(quest->DefeatCondition(), defeat);
        return quest;
    }
    static void Add(Game::SC_Quest::Condition* condition, const char* expr)
    {
        // Without a term the condition evaluates to false, so a null expression means a condition
        // that does not hold by itself.
        if (expr)
            Add(condition, QuestProbes::Expr(expr));
    }
    static void Add(Game::SC_Quest::Condition* condition, xHelper::eScriptTerm* term)
    {
        // The cast is unchecked: the condition must be a ScriptQuestConditionWrapper. The term is
        // passed as a raw pointer that the fixture never deletes.
        static_cast<Game::ScriptQuestConditionWrapper*>(condition)->Terms()->Items().push_back(term);
    }
    static void Add(Game::SC_Quest::Action* reaction, xHelper::eScriptCommand* command)
    {
        static_cast<Game::ScriptQuestActionWrapper*>(reaction)->Commands()->Items().push_back(command);
    }
    // The game starts: the quests compile (13086).
    void Start() { scene.scene.GameMode(true); }

    void HandleEvent(eEvent& event) override
    {
        auto kingdom = [](const Game::Kingdom* k) -> std::string { return k ? k->Descriptor().Name() : "none"; };
        if (uint32_t(event) == Game::kEventQuestLaunched) {
            const auto& launched = *static_cast<const eEventValue<Game::QuestLaunched>*>(event.Data())->value;
            told.push_back("launched " + launched.name + " " + kingdom(launched.kingdom));
        } else {
            // Only two events are handled, so whatever is not a launch is read as a finish.
            // Handling a third event in a derived class needs its own branch, or its value would
            // be cast to the wrong type. A quest "raid" with failed at 1 and no kingdom is told as
            // "finished raid 1 none".
            const auto& finished = *static_cast<const eEventValue<Game::QuestFinished>*>(event.Data())->value;
            told.push_back("finished " + finished.name + " " + std::to_string(finished.failed) + " " +
                           kingdom(finished.kingdom));
        }
    }

    ExtenderScene scene;
    // Initialised after the scene because members are set in order of declaration; placed above
    // it, Get would be asked before this scene exists.
    Game::Quests* quests = Game::Quests::Get();
    strings told;
};
