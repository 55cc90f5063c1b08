#pragma once
// An idle unit's stroll: when it starts it takes the unit's ground position
// as the centre and walks to a point at the greatest distance from it, in a
// direction drawn from the game's generator. The behaviour sets the two
// distances before it makes the task current (20 and 25 for peasants and
// tax collectors, 10 and 15 for heroes).
//
//     walk->SetDistances(20.0f, 25.0f);
//     behaviour.StartTask(walk);        // {base ...}{walktask {...}}{position 3 4}{mindistance 20}...
#include "game/ai/tasks/tasks_walking_task_of.h"

namespace Game::AI {

class GAME_API RandomWalkTask : public WalkingTaskOf<RandomWalkTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    // The walk's block while it runs.
    static constexpr const char* kWalkKey = "walktask";
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\RandomWalkTask", 0};

    void CopyFrom(const Task& task) override;
    // Both distances set, the least not above the greatest, the greatest
    // above 0.
    bool Validate() override;
    // The centre here, then the walk to a point the greatest distance away
    // (the walk's stop ends the movement).
    void OnStart() override;
    // The centre and both distances unset.
    void OnStop() override;
    // The least and the greatest distance of the point; -1 while unset.
    void SetDistances(float minDistance, float maxDistance);
    float MinDistance() const { return minDistance_; }
    float MaxDistance() const { return maxDistance_; }
    // Where the last stroll started; unset (both the least normal float)
    // before the first.
    const Vec2& Centre() const { return centre_; }

protected:
    // "position", "mindistance" and "maxdistance" (the walk's own block
    // is read before).
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    // The centre once set, each distance unless -1.
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;

private:
    static constexpr float kUnset = 1.1754944e-38f;

    Vec2 centre_{kUnset, kUnset};
    float minDistance_ = -1.0f;
    float maxDistance_ = -1.0f;
};

class GAME_API RandomWalkTask_Registrator : public TaskRegistratorOf<RandomWalkTask> {};

}  // namespace Game::AI
