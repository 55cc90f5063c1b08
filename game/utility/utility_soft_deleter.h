#pragma once
// The soft deleter: removes its entity after a delay, fading it out from 1
// to 0.01 while the time runs, or, in notify mode, tells it to remove
// itself (notification 78) instead. It is stored with the entity. Only a
// scheduled deleter takes the quant: an idle one has nothing to do there.
//
//     Game::SoftDeleter::DeleteLater(corpse, 3.0f);      // fades, then deleted
//     Game::SoftDeleter::NotifyLater(building, 10.0f);   // 78 in ten seconds
#include <cstdint>

#include "game/game_api.h"
#include "game/utility/utility_opacity_request.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API SoftDeleter final : public xEntity::eExtender {
public:
    // The float epsilon: the least total time and the least fade progress.
    static constexpr float kEpsilon = 1.1920929e-7f;

    SoftDeleter() = default;
    SoftDeleter(const SoftDeleter&) = delete;
    SoftDeleter& operator=(const SoftDeleter&) = delete;
    ~SoftDeleter() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    // Made at run time on entities whose definitions lack it: a save
    // brings it back.
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "SoftDeleter"; }
    const char* FullName() const override { return "SoftDeleter"; }
    void OnNotify(xEntity::eNotify& notify) override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new SoftDeleter; }

    static void DeleteLater(xEntity::eEntity* entity, float seconds) { Schedule(entity, seconds, false); }
    static void NotifyLater(xEntity::eEntity* entity, float seconds) { Schedule(entity, seconds, true); }
    // The entity's soft deleter (made when missing) is due in seconds; a
    // notify request stays one until the deleter is gone.
    static void Schedule(xEntity::eEntity* entity, float seconds, bool notify);

    // The quant time it is due at; 0 when nothing is scheduled.
    uint32_t DeletionTime() const { return deletionTime_; }
    float TotalTime() const { return totalTime_; }
    bool NotifyMode() const { return notify_; }
    // Seconds until it is due, negative once past; 0 when not scheduled.
    float Remaining() const;

private:
    void Quant();
    void ScheduleIn(float seconds);
    // Takes the quant while a time is scheduled, and only then; a
    // prototype's owner is never made to take quants.
    void FollowSchedule();

    uint32_t deletionTime_ = 0;
    float totalTime_ = kEpsilon;
    Utility::OpacityRequest opacity_;
    bool notify_ = false;
};

}  // namespace Game
