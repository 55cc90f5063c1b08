#pragma once
// What the game's task classes share: the least every operation of the
// task base needs, the stored form (the base part in a block "base", then
// the class's own keys) and the test seam. A class derives through
// TaskOf<Class, Params, Record> (tasks_task_of.h), which adds its id, its
// copies of the parameters and the record.
//
//     task->SetAnswers(&answers);                 // tests only
//     task->Store(writer);                        // {base {active}{status "working"}}
#include "game/ai/ai_task.h"
#include "game/game_api.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace Game::AI {

struct TaskAnswers;

class GAME_API BasicTask : public Task {
public:
    // Answers in place of the task's own work; null for its own work.
    void SetAnswers(const TaskAnswers* answers) { answers_ = answers; }
    const TaskAnswers* Answers() const { return answers_; }

    // Nothing here; the safety-building tasks take theirs.
    void SetDynamicParams(DynamicParams* params) override;
    // The answer, or the status. A class that ForcesThinkAtEnd asks its
    // unit's behaviour for a prompt decision when it ends.
    TaskStatus Update() override;
    // The answer, or true.
    bool CanInterrupt() override;
    void OnNotify(xEntity::eNotify& notification) override;
    void OnStop() override;
    void OnInit() override;
    // Status working.
    void OnStart() override;
    void OnAbort() override;
    // The answered candidates; none without answers.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // The class's record for an accepted candidate, scored by its allure.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    // "base" goes to the base part, the class's keys to LoadKey; other
    // keys are skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // The block "base", then StoreKeys.
    void Store(xIo::xSdl::eWriter& writer) const override;

protected:
    // Whether the unit's behaviour is to think again at once when the task
    // ends; false.
    virtual bool ForcesThinkAtEnd() const;
    // A new record of the class's kind for the candidate; the caller owns it.
    virtual Success* NewSuccess(float allure, xEntity::eEntity* candidate) = 0;
    // Reads the item when it is one of the class's keys.
    virtual bool LoadKey(xIo::xSdl::eReaderIterator& item);
    virtual void StoreKeys(xIo::xSdl::eWriter& writer) const;

private:
    const TaskAnswers* answers_ = nullptr;
};

}  // namespace Game::AI
