#pragma once
// The player's screen choices the screen reads when it sets a mode: window
// or full screen, vertical sync and multisampling. The options group
// "video" exchanges them by name.
#include <cstdint>

#include "render/render_api.h"

namespace xRender {

struct eScreenOptions {
    // "full_screen"
    bool fullScreen = false;
    // "vertical_sync"
    bool verticalSync = false;
    // "antialiasing" "mode": a multisample type, 1 for the quality levels.
    uint32_t antialiasingMode = 0;
    // "antialiasing" "quality", read while the mode is 1.
    uint32_t antialiasingQuality = 0;
    // "resolution": a mode index, -1 for the current mode.
    int32_t modeIndex = -1;
};

RENDER_API extern eScreenOptions screen_options;

}  // namespace xRender
