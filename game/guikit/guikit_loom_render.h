#pragma once
// The GUI binding's render driver: the one object that loads the GUI's
// textures and fonts. Until the GUI draws, a reload only logs the folders
// it reads.
//
//     Game::GUI_LOOM_Render::Instance().ReloadGUITextures();
//     // std log: "Loading GUI textures from: /interface/textures/"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class GAME_API GUI_LOOM_Render {
public:
    // The program's driver, made on first use.
    static GUI_LOOM_Render& Instance();

    // Loads the textures, then the fonts, each announced on the std log.
    void ReloadGUITextures();
    // How often the textures were loaded.
    int GetReloadCount() const { return reloads_; }

    // The folders read.
    const string& GetTextureFolder() const { return textureFolder_; }
    const string& GetFontFolder() const { return fontFolder_; }

private:
    GUI_LOOM_Render() = default;

    string textureFolder_ = "/interface/textures/";
    string fontFolder_ = "/interface/fonts/";
    int reloads_ = 0;
};

}  // namespace Game
