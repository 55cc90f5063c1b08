#pragma once
// Notifications: how an entity tells its extenders what happens to it, and
// how it asks them questions.
//
// A notification is a small value with a code, the extender that caused it
// (never handed the notification itself) and a payload. Send hands it to the
// extenders of the entity that registered for its code, in their registered
// order (entity/entity_extenders.h); a handler that answers a query sets the
// answered bit, which ends the dispatch:
//
//     Vec3 velocity = Vec3::ZERO;
//     xEntity::NC_GetVelocity(&velocity).Send(entity);
//
//     void eMover::OnNotify(xEntity::eNotify& n)      // in an extender
//     {
//         if (Notify<xEntity::NC_GetVelocity>())
//             static_cast<xEntity::NC_GetVelocity&>(n).Value(speed);
//     }
//
// The concrete notifications are in entity/entity_notify_codes.h.
#include <cstdint>

#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eExtender;

// The registration pass: an extender declares the codes it wants while
// OnNotify runs with this code word.
constexpr uint32_t NOTIFY_REGISTER = 0x7FFFFFF0;
// Sent to an extender once its owner is stored.
constexpr uint32_t NOTIFY_OWNER_SET = 0x7FFFFFF1;
// Bit 31 of the code word: a handler answered.
constexpr uint32_t NOTIFY_ANSWERED = 0x80000000u;

class SCENE_API eNotify {
public:
    eNotify() = default;
    explicit eNotify(uint32_t code) : code(code) {}

    // The code word, with the answered bit.
    operator uint32_t() const { return code; }
    bool Answered() const { return (code & NOTIFY_ANSWERED) != 0; }
    // Sets (or clears) the answered bit.
    void Answer(bool yes = true) { code = yes ? code | NOTIFY_ANSWERED : code & ~NOTIFY_ANSWERED; }

    // Dispatches the notification to the extenders of the entity; nothing
    // for a null entity, one without extenders, or a notification that was
    // answered already.
    void Send(const eEntity* entity);

    // The extender that caused the notification, or null.
    eExtender* sender = nullptr;
    // Bits 0-30 the code, bit 31 the answered bit.
    uint32_t code = 0;
};

// The base of the notification Self with the fixed code N.
template <class Self, int N>
struct eNotifyCode : eNotify {
    static int Id() { return N; }
    // Sets the code, keeping the answered bit.
    void Prepare() { code = (code & NOTIFY_ANSWERED) | static_cast<uint32_t>(N); }
    Self& Send(const eEntity* entity)
    {
        Prepare();
        eNotify::Send(entity);
        return static_cast<Self&>(*this);
    }
};

// The base of a query whose answer is a T written through a pointer.
template <class Self, int N, class T>
struct eNotifyQuery : eNotifyCode<Self, N> {
    explicit eNotifyQuery(T* result) : result(result) {}
    // Writes the answer and sets the answered bit.
    void Value(const T& value)
    {
        *result = value;
        this->Answer();
    }
    T* result;
};

}  // namespace xEntity
