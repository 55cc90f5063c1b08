#pragma once
// The GUI framework's view of the mouse: where the cursor is, in screen
// pixels.
//
//     const ePoint2Generic<int> at = Game::GUI_LOOM_Mouse::Instance().GetPosition();
#include "base/point2.h"
#include "game/game_api.h"

namespace GUI {

class GAME_API MouseInterface {
public:
    virtual ~MouseInterface() = default;
    // The cursor in pixels; the held position while the position is locked.
    virtual ePoint2Generic<int> GetPosition() const = 0;
};

}  // namespace GUI
