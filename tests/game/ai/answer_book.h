#pragma once
// The answers a behaviour's "everyday" tasks give in a test, one per task
// class, and what the tests ask of the behaviour through them.
//
//     AnswerBook book;
//     book.Answer(*behaviour, "PayDutyTask", castle);   // the task finds the castle
//     EXPECT_EQ(AnswerBook::Current(*behaviour), "PayDutyTask");
#include <cstring>
#include <map>
#include <string>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/buildings/buildings_door_point.h"
#include "tests/game/support/extender_scene.h"

// The tasks that take their unit into the building found walk to its door:
// a target of theirs without one gets one at its middle.
inline void GiveDoorForUse(const char* id, xEntity::eEntity* target)
{
    static const char* const uses[] = {"PayDutyTask",          "UndergoTreatmentTask",     "CollectDutyTask",
                                       "GoSafetyBuildingTask", "GoSafetyBuildingFearTask", "PurchaseTask"};
    for (const char* use : uses)
        if (target && std::strcmp(use, id) == 0 && !Game::GetDoorPoint(target))
            ExtenderScene::Bones(target, {"door_p"});
}

struct AnswerBook {
    static Game::AI::Task* Task(const Game::AI::Behaviour& behaviour, const char* id)
    {
        return behaviour.FindTask(Game::AI::kEveryday, Game::AI::GetTaskId(id));
    }
    // The task of the class finds the target too.
    void Answer(const Game::AI::Behaviour& behaviour, const char* id, xEntity::eEntity* target)
    {
        GiveDoorForUse(id, target);
        Game::AI::TaskAnswers& answer = answers[id];
        answer.candidates.push_back(target);
        answer.accepted.insert(target);
        static_cast<Game::AI::BasicTask*>(Task(behaviour, id))->SetAnswers(&answer);
    }
    // The current task's class name; empty without one.
    static std::string Current(const Game::AI::Behaviour& behaviour)
    {
        const char* name = behaviour.CurrentTaskName();
        return name ? name : "";
    }

    std::map<std::string, Game::AI::TaskAnswers> answers;
};
