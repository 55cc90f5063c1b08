// The main game window's game-speed switcher.
#include "game/gui/gui_speed_switcher.h"

#include "scene/scene/scene_quant_control.h"

namespace Game::Ui {
namespace {

// Quants over which the speed blends to the new one.
constexpr float kSpeedBlend = 1.0f;

}  // namespace

void SpeedSwitcher::SetSpeed(float speed)
{
    stored_ = speed;
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get())
        control->BeginSpeed(this, speed, kSpeedBlend);
}

void SpeedSwitcher::Restore()
{
    if (stored_ > 0.0f)
        SetSpeed(stored_);
}

}  // namespace Game::Ui
