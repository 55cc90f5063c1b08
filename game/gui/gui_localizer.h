#pragma once
// The game's localizer, made at GUI start over the repository with its
// texts from "/locdata.md", and kept until the GUI ends.
//
//     Game::CreateLocalizer();                          // in InitGUI: "Load localization" is timed
//     if (Localization::LocalizerText* texts = Game::GetLocalizer())
//         texts->LocalizeInPlace(caption);
#include "game/game_api.h"

namespace Localization {
class LocalizerText;
}

namespace Game {

// The game's localizer, or null before the GUI starts.
GAME_API Localization::LocalizerText* GetLocalizer();
// Points the game at another localizer (not owned; tests, null for none);
// returns the previous one.
GAME_API Localization::LocalizerText* SetLocalizer(Localization::LocalizerText* localizer);
// Makes the game's localizer: throws on its errors, loads "/locdata.md".
// A missing or damaged file is reported and the localizer stays empty.
GAME_API void CreateLocalizer();
// Destroys the localizer CreateLocalizer made.
GAME_API void DestroyLocalizer();

}  // namespace Game
