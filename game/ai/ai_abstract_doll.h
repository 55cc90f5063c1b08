#pragma once
// The animated doll ("doll"): the queue of body requests of a unit (move
// to a point, stand, rotate towards a point, melee attack) and the status
// of the current one, as its data block gives them. What the game reads of
// it so far: the requests and the status read from data; making and moving
// requests on comes with the unit AI.
//
//     const auto* doll = Game::Extender<Game::AnimatedDoll::Dolls::AbstractDoll>(unit);
//     if (doll && !doll->Requests().empty() && doll->Requests().front().kind == Request::kMove) ...
#include <cstdint>
#include <deque>

#include "game/game_api.h"
#include "geometry/vec2.h"
#include "scene/entity/entity_extender.h"

namespace Game::AnimatedDoll {

// One body request as the doll keeps it.
struct Request {
    enum Kind : uint8_t { kStand, kRotate, kMove, kMeleeAttack };
    // The request's kind of work: 0 "state", 1 "action", 2 "job".
    enum Type : int32_t { kState = 0, kAction = 1, kJob = 2 };

    Kind kind = kStand;
    int32_t type = kJob;
    bool stop = false;
    bool active = false;
    Vec2 target = Vec2(0, 0);
    float distance = 0.0f;
};

}  // namespace Game::AnimatedDoll

namespace Game::AnimatedDoll::Dolls {

class GAME_API AbstractDoll : public xEntity::eExtender {
public:
    // 0 "free", 1 "working", 2 "finish", 3 "failed".
    enum Status : int32_t { kFree = 0, kWorking = 1, kFinish = 2, kFailed = 3 };

    AbstractDoll() = default;
    AbstractDoll(const AbstractDoll&) = delete;
    AbstractDoll& operator=(const AbstractDoll&) = delete;
    ~AbstractDoll() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "doll"; }
    uint32_t Options() const override { return 16; }
    // The kind of doll after "doll."; null here.
    virtual const char* Subname() const { return nullptr; }

    // "requests" (a block of "move", "stand", "rotate" and "meleeattack"
    // blocks, queued in file order) and "status" (its name).
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // An instance takes none of the prototype's requests or status.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new AbstractDoll; }

    int32_t GetStatus() const { return status_; }
    const std::deque<Request>& Requests() const { return requests_; }

protected:
    // The doll's keys; true when the item was one of them.
    bool LoadDollKey(xIo::xSdl::eReaderIterator& item);

private:
    int32_t status_ = kFree;
    std::deque<Request> requests_;
};

}  // namespace Game::AnimatedDoll::Dolls
