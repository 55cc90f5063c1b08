#pragma once
// The health bars over the scene's units: when they show.
//
//     Game::Ui::SceneBars::SetViewMode("in_combat");
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

class GAME_API SceneBars {
public:
    enum ViewMode { kAll, kCursor, kInCombat };

    // "all", "cursor" or "in_combat"; any other text is reported
    // ("Unknown health bars view mode <text>") and changes nothing.
    static void SetViewMode(const string& mode);
    static ViewMode GetViewMode();
};

}  // namespace Game::Ui
