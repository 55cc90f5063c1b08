// The live keyboard state by virtual key, from SDL's key table and its
// lock modifiers.
#include <SDL2/SDL.h>

#include <cstring>

#include "platform/internal/sdl_scan_codes.h"
#include "platform/keyboard_text.h"

namespace xPlatform {

bool GetKeyboardState(uint8_t state[256])
{
    // Cleared before the first check, so a false answer still leaves 256 zeros.
    std::memset(state, 0, 256);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (!keys)
        return false;
    for (int scan = 0; scan < count; ++scan) {
        if (!keys[scan])
            continue;
        // A key without a virtual key gives 0 and is skipped, leaving state[0] clear.
        if (const uint8_t key = ScanCodeToVirtualKey(xSdl::KeyCode(static_cast<SDL_Scancode>(scan))))
            state[key] |= 0x80;
    }
    const SDL_Keymod mods = SDL_GetModState();
    // The low bit is the lock, the high bit the key held down: Caps Lock held while on reads 0x81.
    if (mods & KMOD_CAPS)
        state[kVkCapital] |= 0x01;
    if (mods & KMOD_NUM)
        state[kVkNumLock] |= 0x01;
    return true;
}

bool IsCapsLockOn() { return (SDL_GetModState() & KMOD_CAPS) != 0; }

}  // namespace xPlatform
