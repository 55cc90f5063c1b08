// The GUI's frame step.
#include "game/gui/gui_render.h"

#include "game/gui/gui_init.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/guikit_application.h"
#include "render/device/screen.h"

namespace Game {
namespace {

// The screen the GUI was last given; none at first.
struct LastScreen {
    // No real screen is -1 wide, so the first RenderGUI after set-up always hands over the size.
    int width = -1;
    int height = -1;
    bool fullScreen = false;
};
LastScreen last;

}  // namespace

void RenderGUI(float dt)
{
    if (!IsGUIInitialized())
        return;
    GUI::Application& application = GUI::GetApplication();
    const ePoint2Generic<int>& size = xRender::screen.Size();
    const bool fullScreen = xRender::screen.FullScreen();
    // The mode counts as well: going full screen at an unchanged 1920 by 1080 still sends the size
    // again.
    if (size.x != last.width || size.y != last.height || fullScreen != last.fullScreen) {
        last = LastScreen{size.x, size.y, fullScreen};
        // Before Update, so that this frame's update already works with the new size.
        application.SetScreenSize(size.x, size.y);
    }
    application.Update(dt);
}

void PaintGUI()
{
    if (IsGUIInitialized())
        GUI_LOOM_Render::Instance().RenderFrame();
}

}  // namespace Game
