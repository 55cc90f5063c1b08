#pragma once
// The keyboard's codes as the engine knows them: set-1 scan codes, the
// extended keys with bit 0x80 set.
#include <SDL2/SDL.h>

#include <cstdint>

namespace xPlatform::xSdl {

// The key's code; 0 for a key the engine has no code for.
uint8_t KeyCode(SDL_Scancode scan);

}  // namespace xPlatform::xSdl
