#pragma once
// One section of the infrequent-quant manager: the subscribers of one
// period and kind, up to 16 in order of subscription, and their timer.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/campaigns/campaigns_quant_timer.h"

namespace Game {

class InfrequentQuantSubscriber;

// A periodic timer on the high-resolution clock: the quant timer's rule,
// its first phase drawn from the free generator.
struct RealTimeTimer {
    bool Check(float period);
    // Clock ticks; 0 while not armed.
    uint64_t deadline = 0;
};

struct InfrequentQuantSection {
    float period = 0.0f;
    bool realTime = false;
    QuantTimer quantTimer;
    RealTimeTimer realTimer;
    std::array<InfrequentQuantSubscriber*, 16> subscribers{};
    size_t count = 0;
};

}  // namespace Game
