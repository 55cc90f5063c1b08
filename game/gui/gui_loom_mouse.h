#pragma once
// The GUI binding's mouse driver: the one cursor the game's windows and its
// world picks read. The platform's mouse moves set it; a lock holds the
// position it had.
//
//     Game::GUI_LOOM_Mouse::Instance().SetPosition({320, 240});
//     xSceneControl::ScreenToWorld(Game::GUI_LOOM_Mouse::Instance().GetPosition());
#include "base/point2.h"
#include "game/game_api.h"
#include "game/guikit/guikit_mouse_interface.h"

namespace Game {

class GAME_API GUI_LOOM_Mouse : public GUI::MouseInterface {
public:
    // The program's driver.
    static GUI_LOOM_Mouse& Instance();

    // The binding keeps its own position in engine points until its input
    // driver feeds the interface's fields; this hides the interface's form.
    ePoint2Generic<int> GetPosition() const { return locked_ ? held_ : position_; }
    // Nothing to age yet: the platform's moves set the position directly.
    bool Update(float) override { return true; }
    // The cursor moved to the point (in pixels). Like GetPosition it hides
    // the interface's form on purpose until the input driver feeds it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void SetPosition(const ePoint2Generic<int>& point)
    {
        position_ = point;
        positionF_ = {float(point.x), float(point.y)};
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    // The position as floats: the centre's own halves after CentreOnScreen.
    ePoint2Generic<float> GetPositionF() const { return positionF_; }
    // The cursor to the screen's centre: half its width and half its
    // height, each rounded to the nearest pixel.
    void CentreOnScreen();
    // Locking holds the position as it is now until unlocked.
    void LockPosition(bool lock);
    bool PositionLocked() const { return locked_; }

private:
    ePoint2Generic<int> position_{0, 0};
    ePoint2Generic<float> positionF_{0.0f, 0.0f};
    ePoint2Generic<int> held_{0, 0};
    bool locked_ = false;
};

}  // namespace Game
