#include "game/stdlib/internal/log_ticks.h"

#include "platform/clock.h"

namespace StdLib::Internal {
namespace {

// Taken while the program is loaded.
const uint32_t loadTicks = TickCount();

} // namespace

uint32_t TickCount()
{
    return static_cast<uint32_t>(xPlatform::TimeStampCounter() / 1000000u);
}

uint32_t StartTicks()
{
    return loadTicks;
}

} // namespace StdLib::Internal
