// The bare SDL loop the input benchmark runs beside the devices' poll.
#include "platform/internal/sdl_input_bench_peer.h"

#include <SDL2/SDL.h>

namespace xPlatform::xBenchPeer {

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
    while (SDL_PollEvent(&event) != 0)
        ++count;
    return count;
}

}  // namespace xPlatform::xBenchPeer
