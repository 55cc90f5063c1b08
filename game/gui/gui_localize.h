#pragma once
// Texts of the game's windows through the localizer.
//
//     string name;
//     Game::LocalizeOrKeep("#heroP2 #heroN1", name);   // the localized parts, or the text itself
//     if (Game::HasLocalizationKey("#ai_WaitingTask_name")) Game::LocalizeInPlace(name);
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// out = the current localizer's text replacement of text; the text itself
// when that gives nothing or there is no localizer.
GAME_API void LocalizeOrKeep(const string& text, string& out);

// Whether the current localizer holds a text for the whole key ("#..."):
// false without a localizer.
GAME_API bool HasLocalizationKey(const string& key);
// Replaces the keys inside the text that have localized texts; the text
// stays as it is without a localizer.
GAME_API void LocalizeInPlace(string& text);

}  // namespace Game
