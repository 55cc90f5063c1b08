#pragma once
// The game's localizer file system: names are resources of the engine's
// repository (lower-cased there), streams are engine file streams. A name
// that climbs out of the resource folders through ".." is refused and
// reported.
//
//     Game::STDLocFileSystem files;
//     Localization::LocalizerText localizer(&files);
//     localizer.LoadMemoryData("/locdata.md");
#include "game/game_api.h"
#include "game/localization/localization_file_system_interface.h"

namespace Game {

class GAME_API STDLocFileSystem : public Localization::FileSystemInterface {
public:
    // Whether the repository holds the resource; false for a refused name.
    bool IsFileExists(const string& name) override;
    // An engine file stream on the resource, owned by the caller; null when
    // it does not open or the name is refused.
    StdLib::IStreamIn* CreateInputStream(const string& name) override;
};

}  // namespace Game
