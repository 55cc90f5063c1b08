#pragma once
// What a window is on the desktop: SDL's window.
#include <SDL2/SDL.h>

#include "platform/window.h"

namespace xPlatform {

struct eWindow::eNative {
    SDL_Window* window = nullptr;
};

}  // namespace xPlatform
