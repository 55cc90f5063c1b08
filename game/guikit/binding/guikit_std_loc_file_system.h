#pragma once
// The game's localizer file system: names are resources of the engine's
// repository (lower-cased there), streams are engine file streams.
//
//     Game::STDLocFileSystem files;
//     Localization::LocalizerText localizer(&files);
//     localizer.LoadMemoryData("/locdata.md");
#include "game/game_api.h"
#include "game/localization/localization_file_system_interface.h"

namespace Game {

class GAME_API STDLocFileSystem : public Localization::FileSystemInterface {
public:
    // Whether the repository holds the resource.
    bool IsFileExists(const string& name) override;
    // An engine file stream on the resource, owned by the caller; null when
    // it does not open.
    StdLib::IStreamIn* CreateInputStream(const string& name) override;
};

}  // namespace Game
