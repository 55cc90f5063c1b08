#pragma once
// The payload of an event that hands its receivers a value of the sender's
// by pointer: the event's id tells the receiver the value's type.
//
//     unsigned ms = 40;
//     eEventValue<unsigned> payload(&ms);
//     eEvent(10018, &payload).Send();
//     // a receiver of 10018:
//     unsigned* ms = static_cast<const eEventValue<unsigned>*>(event.Data())->value;
#include "base/event.h"

template <class T>
struct eEventValue : eEventData {
    explicit eEventValue(T* value) : value(value) {}

    T* value;
};
