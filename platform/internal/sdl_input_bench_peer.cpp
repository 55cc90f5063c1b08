// The bare SDL loop the input benchmark runs beside the devices' poll.
#include "platform/internal/sdl_input_bench_peer.h"

#include <SDL2/SDL.h>

#include "platform/internal/sdl_window.h"

namespace xPlatform::xBenchPeer {

// The parity of the index picks the direction: a count of 3 gives down, up, down and leaves the
// key pressed, an even count ends released. One event serves all turns, since SDL_PushEvent copies
// it into the queue.
void PushKeys(uint16_t usage, size_t count)
{
    SDL_Event event{};
    event.key.keysym.scancode = static_cast<SDL_Scancode>(usage);
    for (size_t i = 0; i < count; ++i) {
        const bool down = i % 2 == 0;
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

size_t PollCounting()
{
    size_t count = 0;
    SDL_Event event;
    // SDL_PollEvent pumps the desktop too, so events other than the pushed keys are counted as
    // well.
    while (SDL_PollEvent(&event) != 0)
        ++count;
    return count;
}

size_t PushMotionDrained(const eWindow* window, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window->Native().window);
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
    SDL_PumpEvents();
    constexpr int kBatch = 16;
    SDL_Event taken[kBatch];
    // Anything past 16 events stays queued for the next caller.
    const int count = SDL_PeepEvents(taken, kBatch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL_PeepEvents answers -1 on failure, which would become a huge size_t if cast unchecked.
    return count > 0 ? size_t(count) : 0;
}

}  // namespace xPlatform::xBenchPeer
