#pragma once
// What a window is on the desktop: SDL's window, and the timers the pump
// sends it.
#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

#include "platform/platform_api.h"
#include "platform/window.h"

namespace xPlatform {

struct eWindow::eNative {
    SDL_Window* window = nullptr;
    // SDL's id of it, kept: the input asks for it on every poll.
    uint32_t id = 0;
    // Its running timers, in the order they were started.
    struct eTimer {
        uint32_t id;
        uint64_t periodNs;
        uint64_t due;
    };
    std::vector<eTimer> timers;
};

namespace xSdl {

// Told of the events the pump and the wait take out of SDL's queue, a batch
// at a time and before any of them is sent on, and free to change them
// (the input takes its marks off); null: none is told.
using eTakenListener = void (*)(SDL_Event* events, size_t count);
PLATFORM_API void ListenToTaken(eTakenListener listener);

}  // namespace xSdl
}  // namespace xPlatform
