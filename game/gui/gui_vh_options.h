#pragma once
// The game's own options beside the engine's: made once by the start-up,
// read by the front end and the game flow. This slice holds the switch of
// the start-up videos, the flag painter's choice and the emotion icons;
// a profile's slot keeps its own file of them.
//
//     Game::VhOptions::Create();
//     if (Game::VhOptions::Get()->startup_video) ...
//     options->SetProfileFolder("2/");   // "@/profiles/2/vh_options.set", when there
//     options->Apply();
#include "base/string.h"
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

    // The defaults, and no file.
    void LoadDefaults();
    // The options of the slot's folder ("2/"): the defaults, then what its
    // file holds when it exists.
    void SetProfileFolder(const string& folder);
    // "@/profiles/" + folder + "vh_options.set"; empty with the defaults.
    const string& File() const { return file_; }
    // The options take effect.
    void Apply() const;

    // "show_emotions" of the options; Apply hands it on.
    bool show_emotions = true;

private:
    string file_;
};

}  // namespace Game
