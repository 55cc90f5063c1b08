#pragma once
// Counters on the quant clock that the scene's quant control resets: every
// counter enters itself in one registry while it lives.
//
//     static eQuantCounter waves(0);
//     for (eQuantCounter& counter : eQuantCounter::Instances())
//         counter.current = counter.start;
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "loombase/loombase_api.h"

class eQuantCounter;
INTRUSIVE_REGISTRY_DECLARE(LOOMBASE_API, eQuantCounter, eQuantCounter);

class eQuantCounter : public eIntrusiveRegistrator<eQuantCounter> {
public:
    explicit eQuantCounter(uint32_t start = 0) : start(start), current(start) {}

    // The value a reset gives back.
    uint32_t start;
    uint32_t current;
};
