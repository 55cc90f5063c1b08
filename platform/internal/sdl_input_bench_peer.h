#pragma once
// For the input benchmark only: the same key events pushed straight into
// SDL's queue and polled back out, counted, with nothing else done.
#include <cstddef>
#include <cstdint>

namespace xPlatform::xBenchPeer {

// Pushes count key events of the usage (alternately down and up).
void PushKeys(uint16_t usage, size_t count);
// Polls every queued event; how many there were.
size_t PollCounting();

}  // namespace xPlatform::xBenchPeer
