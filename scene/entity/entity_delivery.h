#pragma once
// Delivery: objects that follow an entity (targets of orders and
// operations) register as its receivers for a mask of signals and are
// called back when it changes, leaves play or is destroyed.
//
//     entity->Catch(xEntity::xDelivery::SIGNAL_LEFT_PLAY, &target);
//     entity->Deliver(xEntity::xDelivery::SIGNAL_CHANGED | xEntity::xDelivery::SIGNAL_LEFT_PLAY);
//     entity->Loose(&target);     // also from inside HandleSignal
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity::xDelivery {

// Signal bits: an entity delivers 1 when its player or operatable state
// changes, 3 when it leaves play and 7 when it is destroyed.
enum : uint32_t {
    SIGNAL_CHANGED = 1,
    SIGNAL_LEFT_PLAY = 2,
    SIGNAL_DESTROYED = 4,
};

class eSender;

struct eInfo {
    uint32_t signal;
    eSender* sender;
};

class SCENE_API eReceiver {
public:
    virtual ~eReceiver();
    virtual void HandleSignal(const eInfo& info) = 0;
};

class SCENE_API eSender {
public:
    // State bits.
    enum : uint32_t {
        eS_Delivering = 1,
        // Set by the first delivery of a signal with SIGNAL_DESTROYED.
        eS_Destroyed = 2,
        // Entries were cleared during a delivery and wait for removal.
        eS_Cleared = 4,
    };

    struct eEntry {
        uint32_t mask;
        eReceiver* receiver;
    };

    eSender() = default;
    // A copy has the same receivers and state.
    eSender(const eSender& other);
    eSender& operator=(const eSender& other);
    virtual ~eSender();

    // Appends the receiver for the signals of the mask.
    void Catch(uint32_t mask, eReceiver* receiver);
    // Removes the receiver's first entry; during a delivery the entry is
    // only cleared and removed once the delivery has ended. Nothing for a
    // receiver that is not registered.
    void Loose(eReceiver* receiver);
    // Calls every receiver whose mask shares a bit with the signal, the last
    // registered first.
    void Deliver(uint32_t signal);

    uint32_t SenderState() const { return state_; }
    const std::vector<eEntry>& Receivers() const { return receivers_; }

private:
    SCENE_LOCAL void EndDelivery();

    std::vector<eEntry> receivers_;
    uint32_t state_ = 0;
    // Deliveries running on this sender, one inside another.
    uint32_t depth_ = 0;
};

}  // namespace xEntity::xDelivery
