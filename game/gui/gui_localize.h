#pragma once
// Texts of the game's windows through the game's localizer, its reports
// written to the console as errors.
//
//     string name;
//     Game::LocalizeOrKeep("#heroP2 #heroN1", name);   // the localized text, or the text itself
//     if (Game::HasLocalizationKey("#ai_WaitingTask_name")) Game::LocalizeInPlace(name);
//     const string title = Game::LocalizedString("#uiNewProfile_name_default");
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// out = the localizer's text with its keys replaced; the text itself when
// that stays empty (a report, no localizer).
GAME_API void LocalizeOrKeep(const string& text, string& out);
// Whether the stored form of the key is pooled; false without a localizer.
GAME_API bool HasLocalizationKey(const string& key);
// Replaces the keys inside the text; on a report or without a localizer the
// text stays as it was.
GAME_API void LocalizeInPlace(string& text);
// The key localized in place.
GAME_API string LocalizedString(const string& key);

}  // namespace Game
