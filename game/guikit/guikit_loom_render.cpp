// The GUI binding's render driver.
#include "game/guikit/guikit_loom_render.h"

#include <ostream>

#include "game/stdlib/stdlib_log.h"

namespace Game {

// Hands out the single driver, built on the first call, whose reload logs the texture folder, then
// the font folder, and counts the call.
GUI_LOOM_Render& GUI_LOOM_Render::Instance()
{
    static GUI_LOOM_Render driver;
    return driver;
}

void GUI_LOOM_Render::ReloadGUITextures()
{
    StdLib::LogManager::StdLog() << "Loading GUI textures from: " << textureFolder_ << std::endl;
    StdLib::LogManager::StdLog() << "Loading GUI fonts from: " << fontFolder_ << std::endl;
    ++reloads_;
}

}  // namespace Game
