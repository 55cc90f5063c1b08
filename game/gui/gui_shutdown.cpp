// The end of the game's GUI.
#include "game/gui/gui_shutdown.h"

#include "base/event.h"
#include "game/gui/gui_localizer.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/guikit_texture_resource_manager.h"

namespace Game {

void ShutdownGUI()
{
    eEvent(EVENT_GUI_SHUTDOWN).Send();
    // The fonts and pictures keep the driver's textures: they go first.
    GUI::TextureResourceManager::Instance().Clear();
    // Engine objects go while the engine is still there: the driver's
    // textures and cache, then the sprites they shared.
    GUI_LOOM_Render::Instance().Shutdown();
    ClearGUISprites();
    DestroyLocalizer();
}

}  // namespace Game
