#pragma once
// An idle unit's stroll to a point at a set distance from where it stands.
// The behaviour sets the two distances before it makes the task current
// (20 and 25 for peasants and tax collectors, 10 and 15 for heroes).
//
//     walk->SetDistances(20.0f, 25.0f);
//     behaviour.StartTask(walk);
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API RandomWalkTask : public TaskOf<RandomWalkTask> {
public:
    static const char kId[];
    static const char kNameKey[];

    void CopyFrom(const Task& task) override;
    // The least and the greatest distance of the point; -1 while unset.
    void SetDistances(float minDistance, float maxDistance);
    float MinDistance() const { return minDistance_; }
    float MaxDistance() const { return maxDistance_; }

protected:
    // True: the unit decides again at once when it has got there.
    bool ForcesThinkAtEnd() const override { return true; }
    // "mindistance" and "maxdistance".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    // Each unless -1.
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    float minDistance_ = -1.0f;
    float maxDistance_ = -1.0f;
};

class GAME_API RandomWalkTask_Registrator : public TaskRegistratorOf<RandomWalkTask> {};

}  // namespace Game::AI
