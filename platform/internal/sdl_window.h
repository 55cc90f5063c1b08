#pragma once
// What a window is on the desktop: SDL's window, and the timers the pump
// sends it.
#include <SDL2/SDL.h>

#include <vector>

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

}  // namespace xPlatform
