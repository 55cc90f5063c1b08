#pragma once
// For the input benchmarks only: the same key events pushed straight into
// SDL's queue and polled back out, counted, with nothing else done; the
// same pointer motion pushed and drained through SDL alone.
#include <cstddef>
#include <cstdint>

namespace xPlatform {
class eWindow;
}

namespace xPlatform::xBenchPeer {

// Pushes count key events of the usage (alternately down and up).
void PushKeys(uint16_t usage, size_t count);
// Polls every queued event; how many there were.
size_t PollCounting();
// Pushes the pointer motion as xInputPush::Motion does, then drains the
// queue the least way SDL allows: one pump, one batch taken; how many
// events it held.
size_t PushMotionDrained(const eWindow* window, int32_t x, int32_t y, int32_t dx, int32_t dy);

}  // namespace xPlatform::xBenchPeer
