// Delivering signals to the receivers of a sender.
#include "scene/entity/entity_delivery.h"

#include <algorithm>

namespace xEntity::xDelivery {

eReceiver::~eReceiver() = default;

eSender::eSender(const eSender& other) : receivers_(other.receivers_), state_(other.state_) {}

eSender& eSender::operator=(const eSender& other)
{
    receivers_ = other.receivers_;
    state_ = other.state_;
    return *this;
}

eSender::~eSender() = default;

void eSender::Catch(uint32_t mask, eReceiver* receiver) { receivers_.push_back({mask, receiver}); }

void eSender::Loose(eReceiver* receiver)
{
    if (!receiver)
        return;
    const auto found = std::find_if(receivers_.begin(), receivers_.end(),
                                    [receiver](const eEntry& entry) { return entry.receiver == receiver; });
    if (found == receivers_.end())
        return;
    if (state_ & eS_Delivering) {
        found->receiver = nullptr;
        state_ |= eS_Cleared;
        return;
    }
    receivers_.erase(found);
}

void eSender::Deliver(uint32_t signal)
{
    state_ |= eS_Delivering;
    if (signal & SIGNAL_DESTROYED)
        state_ |= eS_Destroyed;
    // Ends the delivery also when a receiver throws.
    struct eDepth {
        explicit eDepth(eSender& sender) : sender(sender) { ++sender.depth_; }
        ~eDepth() { sender.EndDelivery(); }
        eSender& sender;
    } depth(*this);
    // Backwards and by index: a receiver may loose itself or others, and
    // catch new ones (appended behind the walk), while it is called.
    for (size_t i = receivers_.size(); i-- > 0;) {
        const eEntry entry = receivers_[i];
        if (entry.receiver && (entry.mask & signal) != 0)
            entry.receiver->HandleSignal({signal, this});
    }
}

void eSender::EndDelivery()
{
    // A delivery inside another one leaves the entries in place: the outer
    // walk still counts on their positions.
    if (--depth_ > 0)
        return;
    if (state_ & eS_Cleared)
        std::erase_if(receivers_, [](const eEntry& entry) { return entry.receiver == nullptr; });
    state_ &= ~(eS_Delivering | eS_Cleared);
}

}  // namespace xEntity::xDelivery
