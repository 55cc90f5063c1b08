#pragma once
// How the flag painter draws: the process-wide values its console commands
// ("vhFlag...") set, with their defaults at program start.
//
//     Game::Flags::FlagViewSettings::size = 64.0f;   // half-size icons
#include <cstdint>

#include "base/color.h"
#include "game/game_api.h"
#include "geometry/vec2.h"

namespace xScript {
class eAtom;
}

namespace Game::Flags {

struct GAME_API FlagViewSettings {
    // "vhFlagShowEmote" (also the option "show_emotions"): the units'
    // emotion icons are drawn.
    static bool showEmote;
    // "vhFlagHiddenAlpha": the tint of icons behind scene geometry, white
    // with the alpha of the value x 255 (truncated).
    static eRGBAColor hiddenColor;
    // "vhFlagSize": an icon's size in pixels at scale 1.
    static float size;
    // "vhFlagManyOffset": the step between the flags of one view, in icon
    // sizes.
    static Vec2 manyOffset;
    // "vhFlagScale": the icons' scale at camera distance 0 and at 50 and
    // beyond.
    static float scaleNear;
    static float scaleFar;
    // "vhFlagEmoteOffset": an emotion icon's place from the head point, in
    // icon sizes.
    static Vec2 emoteOffset;
    // "vhFlagAnimFrameDelay": milliseconds per frame of the selection
    // marker.
    static uint32_t animFrameDelay;
    // "vhFlagFadeTime": seconds of the emotion icons' fade in and out.
    static float fadeTime;

    // The ten console commands, by name, in their table's order.
    struct Command {
        const char* name;
        xScript::eAtom* (*make)();
    };
    static const Command kCommands[10];
};

}  // namespace Game::Flags
