#pragma once
// The player's screen choices the screen reads when it sets a mode: window
// or full screen, the resolution, vertical sync and multisampling. They are
// the option "screen" of the options group "video"; what changed is carried
// out when the options apply their changes.
//
//     xRix::xService::Set(&options, "video/screen/resolution", text, &typeid(string));   // "1024x768"
//     options.ApplyChanges(false);   // 11018 in a window, SetMode in full screen
#include <cstdint>

#include "base/named_enum.h"
#include "loombase/options.h"
#include "platform/render_types.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eScreenOptions : public eOptions::eParameter {
public:
    // The change flags: what ApplyChanges has to do.
    enum eChange : uint8_t {
        ResetNeeded = 0x1,  // the device must be reset
        ModeChanged = 0x2,  // the mode (size or window) changed
    };

    eScreenOptions() : eParameter("video") {}

    // The sub-level "screen": "full_screen", "resolution" ("%1%x%2%", read
    // as the highest-refresh 32-bit mode of that size), "vertical_sync" and
    // the sub-level "antialiasing" with "mode" and, for mode 1, "quality".
    // Full screen stays off while g_disableFullScreen is set.
    void RIX_Handle() override;
    // Unless cancelled: a changed mode resizes the window (event 11018) or
    // sets the mode in full screen; a change that needs a reset resizes the
    // window or asks the screen for a reset in full screen. The change
    // flags are cleared either way.
    void ApplyChanges(bool cancel) override;

    // "full_screen"
    bool fullScreen = false;
    // "vertical_sync"
    bool verticalSync = false;
    // eChange bits; a mode is to be set at first.
    uint8_t changeFlags = ModeChanged;
    // "antialiasing" "mode": a multisample type, 1 for the quality levels.
    uint32_t antialiasingMode = 0;
    // "antialiasing" "quality", read while the mode is 1.
    uint32_t antialiasingQuality = 0;
    // "resolution": a mode index, -1 for the current mode.
    int32_t modeIndex = -1;

private:
    void Resolution();
    void Antialiasing();
};

RENDER_API extern eScreenOptions screen_options;
// Keeps full screen off whatever the options say (false).
RENDER_API extern bool g_disableFullScreen;

}  // namespace xRender

// The antialiasing modes: "none", "custom" (the quality levels), "2x" to "16x".
template <>
RENDER_API const xEnumWithNames::eItem* xEnumWithNames::eDef<D3DMULTISAMPLE_TYPE>::Get();
