// The console atoms of the screen fader and the cut-scene runner.
#include "game/ai/ai_load_time_settings.h"
#include "base/console.h"
#include "base/convert.h"
#include "game/css/css_data_base.h"
#include "game/css/css_manager.h"
#include "game/css/css_screen_fader.h"
#include "game/css/internal/css_atoms.h"
#include "game/css/internal/css_exec.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_main_game_window.h"
#include "loombase/console_script.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"

namespace Game::Internal {

// Carries out the fade, rewind, speed, clipping and listing steps of cut scenes. The fader and the
// game window are looked up at the time of the call, and without them a fade or speed change does
// nothing. Skipping takes two stages joined by console text: Rewind starts the fade and, after a
// delay, RewindImpl speeds the game up behind the veil.
void FadeIn(float seconds)
{
    if (ScreenFader* fader = ScreenFader::Get())
        fader->FadeIn(seconds);
}

void FadeOut(float seconds)
{
    if (ScreenFader* fader = ScreenFader::Get())
        fader->FadeOut(seconds);
}

void Rewind()
{
    const string t = FadeTimeText();
    ExecCSS("{vhFadeIn " + t + "}{delay " + t + "}{vhRewindImpl}");
}

void RewindImpl()
{
    // The delay leaves time for the cut scene to finish by itself; the state is then no longer
    // kSkipping and the speed must stay as it is.
    const CSSManager* css = CSSManager::Get();
    if (!css || css->State() != CSSManager::kSkipping)
        return;
    // A fade-out this long keeps the veil practically opaque.
    ExecCSS(string("{vhFadeOut 10000000}{vhSetGameSpeed ") + ToString(AI::LoadTimeSettings::endCSSSpeedFactor) +
            "}");
}

void SetGameSpeed(float speed)
{
    // Zero, negative numbers and not-a-number all fail this comparison, so the speed stays
    // unchanged.
    if (speed > 0.0f)
        if (Ui::MainGameWindow* window = Ui::MainGameWindow::Get())
            window->Speed().SetSpeed(speed);
}

void RestoreGameSpeed()
{
    if (Ui::MainGameWindow* window = Ui::MainGameWindow::Get())
        window->Speed().Restore();
}

void ClipCam(bool on)
{
    // The pointer is kept so that the camera whose updates were stopped is the one that gets them
    // back.
    xRender::eCamera* camera = xRender::cameraPerspective;
    if (camera)
        camera->DisableUpdate(true);
    xConsole::ExecString(on ? "{cam_clip 1}" : "{cam_clip 0}", nullptr);
    if (camera)
        camera->DisableUpdate(false);
}

void SendCSSFinishEvent()
{
    const CSSManager* css = CSSManager::Get();
    // The data lives on the stack, so it is valid only while Send runs; without a manager the
    // event still goes out, with a null entity.
    xEntity::eEntityEventData data(css ? css->ScriptEntity() : nullptr);
    eEvent(CSSManager::kEventFinished, &data).Send();
}

void EnumAllCSS()
{
    const CSSDataBase* css = Application::Instance().GetGlobalCSSDataBase();
    if (!css)
        return;
    for (const string& name : css->Names())
        xConsole::eWriter(0) << "css entity {name = " << name << "}" << xConsole::endl;
}

}  // namespace Game::Internal
