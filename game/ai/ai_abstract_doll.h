#pragma once
// The animated doll ("doll"): the queue of body requests of a unit (move
// to a point, stand, rotate towards a point, melee attack) and the status
// of the current one. The front request is the current one; a new request
// replaces a queued one of its name, else goes to the back.
//
//     auto* doll = Game::Extender<Game::AnimatedDoll::Dolls::AbstractDoll>(unit);
//     doll->Move(Vec2(10, 4), 0.5f);     // queued behind what runs now
//     doll->Advance();                   // starts it once the front is done
//     if (doll->Front() && std::strcmp(doll->Front()->RequestName(), "move") == 0) ...
#include <cstdint>
#include <deque>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec2.h"
#include "scene/entity/entity_extender.h"

namespace Game::AnimatedDoll {

// One body request: its kind of work and its flags, stored as "base".
class GAME_API RequestInterface : public Utility::ISDLSerialized {
public:
    // 0 "state" (stays until replaced), 1 "action", 2 "job".
    enum Type : int32_t { kState = 0, kAction = 1, kJob = 2 };

    explicit RequestInterface(int32_t type) : type(type) {}
    ~RequestInterface() override;

    // "base" {type <name>} {stop} {activate}, then the request's own keys.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // "stand", "rotate", "move" or "melee_attack".
    virtual const char* RequestName() const = 0;

    bool stop = false;
    bool active = false;
    int32_t type;

protected:
    // A key of the derived request; false when it is none of them.
    virtual bool LoadKey(xIo::xSdl::eReaderIterator& item);
    virtual void StoreKeys(xIo::xSdl::eWriter& writer) const;
};

class GAME_API StandRequest final : public RequestInterface {
public:
    StandRequest() : RequestInterface(kJob) {}
    const char* RequestName() const override { return "stand"; }
};

class GAME_API RotateRequest final : public RequestInterface {
public:
    explicit RotateRequest(const Vec2& target = Vec2(0, 0)) : RequestInterface(kAction), target(target) {}
    const char* RequestName() const override { return "rotate"; }

    Vec2 target;

protected:
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
};

class GAME_API MoveRequest final : public RequestInterface {
public:
    explicit MoveRequest(const Vec2& target = Vec2(0, 0), float distance = 0.0f)
        : RequestInterface(kAction), target(target), distance(distance)
    {
    }
    const char* RequestName() const override { return "move"; }

    Vec2 target;
    float distance;

protected:
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
};

// Named "melee_attack", read from "meleeattack".
class GAME_API MeleeAttackRequest final : public RequestInterface {
public:
    MeleeAttackRequest() : RequestInterface(kAction) {}
    const char* RequestName() const override { return "melee_attack"; }
};

}  // namespace Game::AnimatedDoll

namespace Game::AnimatedDoll::Dolls {

class GAME_API AbstractDoll : public xEntity::eExtender {
public:
    // 0 "free", 1 "working", 2 "finish", 3 "failed".
    enum Status : int32_t { kFree = 0, kWorking = 1, kFinish = 2, kFailed = 3 };
    using Requests_t = std::deque<std::unique_ptr<RequestInterface>>;

    AbstractDoll() = default;
    AbstractDoll(const AbstractDoll&) = delete;
    AbstractDoll& operator=(const AbstractDoll&) = delete;
    ~AbstractDoll() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "doll"; }
    uint32_t Options() const override { return 16; }
    // The kind of doll after "doll."; null here.
    virtual const char* DollKind() const { return nullptr; }

    // "requests" (a block of "move", "stand", "rotate" and "meleeattack"
    // blocks, queued in file order as they are) and "status" (its name).
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // An instance takes none of the prototype's requests or status.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new AbstractDoll; }

    // New requests, added through AddRequest.
    void Stand();
    void Rotate(const Vec2& target);
    void Move(const Vec2& target, float distance);
    void MeleeAttack();
    // Replaces the first queued request of its name in place; else, behind
    // a "state" request or for a "job", the last request goes first, and
    // the new one is appended.
    void AddRequest(std::unique_ptr<RequestInterface> request);
    // Moves the queue on: a front not started yet starts; an active action
    // or job that finished or failed goes and the next one starts. A
    // "state" request stays until it is replaced or removed.
    void Advance();

    // The first and last requests; null for an empty queue.
    RequestInterface* Front() const;
    RequestInterface* Back() const;
    // The first request of the name, or null.
    RequestInterface* Find(const string& name) const;

    int32_t GetStatus() const { return status_; }
    void SetStatus(int32_t status) { status_ = status; }
    const Requests_t& Requests() const { return requests_; }

protected:
    // The doll's keys; true when the item was one of them.
    bool LoadDollKey(xIo::xSdl::eReaderIterator& item);
    // Told when the front starts, when an active request goes and when an
    // active request is replaced; nothing here.
    virtual void OnRequestStarted() {}
    virtual void OnRequestStopped() {}
    virtual void OnRequestReplaced() {}

private:
    // Takes the request out of the queue; an active one finishes first.
    void Remove(Requests_t::iterator at);
    void StartFront();

    int32_t status_ = kFree;
    Requests_t requests_;
};

}  // namespace Game::AnimatedDoll::Dolls
