#pragma once
// The GUI platform: the folders of the GUI data, read from the "GUI" node
// of the platform settings. File names are joined to a folder by plain
// concatenation, so each folder ends with its separator.
//
//     GUI::Platform platform = GUI::Platform::FromNode(settings.GetNode("GUI"));
//     GUI::Platform::SetCurrentPlatform(&platform);
//     string settingsFile = GUI::Platform::GetCurrentPlatform()->rootPath + "settings.xml";
#include "base/string.h"
#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace GUI {

class SoundManagerInterface;

struct GAME_API Platform {
    string rootPath;
    string locPath;
    string editorRootPath;
    string editorLocPath;
    string texturesPath;
    string fontsPath;
    string commonPath;

    // The seven folders from the node's string values "rootPath" ...
    // "commonPath"; a missing one is empty.
    static Platform FromNode(const DXML::Node& gui);
    // The platform in force (not owned; null clears it).
    static void SetCurrentPlatform(const Platform* platform);
    // The platform in force; without one the assertion fails and null comes back.
    static const Platform* GetCurrentPlatform();
    // The platform in force or null, quietly (for callers that only probe).
    static const Platform* FindCurrentPlatform();
};

// The current sound driver of the drivers registry.
GAME_API SoundManagerInterface* GetSoundManager();

}  // namespace GUI
