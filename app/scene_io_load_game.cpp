// The load screen: its layout and its music.
#include "app/scene_io_load_game.h"

#include "app/internal/app_settings.h"
#include "audio/music_manager.h"
#include "loombase/tag.h"
#include "render/bitmap/bitmap.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_manager.h"
#include "ui/dialog_class.h"
#include "ui/ui_frame.h"

namespace xUi {

namespace {

// Lays out a full-screen progress dialog and swaps the music around a load. Create fits the dialog
// to the desktop and builds the picture, bar and text that the base class then updates on each
// redraw. The first step event starts the loading theme, and Destroy fades the same theme out.
constexpr uint32_t kBarColour = 0xA00A3B76;
constexpr int kBarMargin = 10;
constexpr int kBarHeight = 26;
constexpr int kBarAbove = 36;
constexpr float kMusicFade = 2.0f;
constexpr eRGBAColor kFrameColour(0x50, 0x50, 0x50, 0xFF);

}  // namespace

eSceneLoadGame::~eSceneLoadGame() = default;

void eSceneLoadGame::Create()
{
    // Resized before anything else because the picture and the bar take their sizes from the
    // dialog.
    if (const eDialog* desktop = GetDesktop();
        desktop != nullptr && (desktop->Width() != Width() || desktop->Height() != Height()))
        Size(desktop->Width(), desktop->Height());
    if (!Flag(kBackground)) {
        Flag(kBackground, true);
        OnBackground();
    }
    eSceneIODialog<eDialog>::Create();
    if (!Flag(kModal))
        Modal(true);
    // Set before the bar and the text are made, as both are assigned this palette below.
    Palette().Pal_Set(SKIN_STYLE, "f(arial_hq)s(9)c(200 200 200)e(shadow)");
    Palette().Pal_Set(SKIN_COLOR, xColors::BLACK);
    Palette().Pal_Set(SKIN_COLOR_FRAME, kFrameColour);

    const xScene::eManager* manager = xScene::WorkingManager();
    if (manager != nullptr && !manager->Background().empty() && xRender::xBitmap::Find(manager->Background())) {
        background_ = Picture(this, manager->Background(), 0, 0);
        background_->Size(Width(), Height());
        Dialog("shutter_dialog", this);
    }
    // At 1920 by 1080 with Top() 0, the bar is 1900 wide at (10, 1044) and ends 10 pixels above
    // the bottom.
    bar_ = Progress(this, false, kBarColour, Width() - 2 * kBarMargin, kBarHeight, kBarMargin,
                    Height() + Top() - kBarAbove);
    bar_->Palette() = Palette();
    text_ = Text(this, "", 0, 0);
    // The left inset equals the gap above the text: a text 12 high in a bar 26 high sits 7 pixels
    // in and 7 down.
    text_->Location(bar_->Left() + (bar_->Height() - text_->Height()) / 2,
                    bar_->Top() + (bar_->Height() - text_->Height()) / 2);
    text_->Palette() = Palette();
}

void eSceneLoadGame::Destroy()
{
    xAudio::xMusic::eInfo info;
    info.name = xApp::xInternal::loadingTheme;
    info.fadeTime = kMusicFade;
    xAudio::xMusic::Stop(info);
    eSceneIODialog<eDialog>::Destroy();
}

void eSceneLoadGame::HandleEvent(eEvent& event)
{
    const bool step = uint32_t(event) == xScene::EVENT_PROGRESS_STEP;
    // The end closes the dialog: nothing of it may be touched after.
    eSceneIODialog<eDialog>::HandleEvent(event);
    if (!step || !switchMusic_)
        return;
    // Cleared on the first step, so later steps do not restart the theme.
    switchMusic_ = false;
    xAudio::xMusic::eInfo stop;
    const auto scene = xAudio::xMusic::eInfo::eFlags::Definition().Find("scene");
    // If no "scene" flag is defined, the stop request goes out without one.
    if (scene != xAudio::xMusic::eInfo::eFlags::None)
        stop.flags.Flag(scene, true);
    xAudio::xMusic::Stop(stop);
    xAudio::xMusic::eInfo play;
    play.name = xApp::xInternal::loadingTheme;
    play.channel = eTag("interface");
    play.loop = true;
    xAudio::xMusic::Play(play);
}

}  // namespace xUi
