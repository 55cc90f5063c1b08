#pragma once
// The game's own options beside the engine's: made once by the start-up,
// read by the front end and the game flow. This slice holds the switch of
// the start-up videos.
//
//     Game::VhOptions::Create();
//     if (Game::VhOptions::Get()->startup_video) ...
#include "game/game_api.h"

namespace Game {

class GAME_API VhOptions {
public:
    // Makes the options with their defaults, replacing any made before.
    static void Create();
    // The options; null before Create.
    static VhOptions* Get();

    // "startup_video": the start-up videos may play.
    bool startup_video = true;
    // "showvalidflagsonly": in a multiplayer game the flag painter draws
    // the player's own flags and those with a prize only.
    bool showvalidflagsonly = true;
    // "show_emotions": the units' emotion icons are drawn; the value of
    // the console command "vhFlagShowEmote".
    static bool ShowEmotions();
    static void ShowEmotions(bool on);
};

}  // namespace Game
