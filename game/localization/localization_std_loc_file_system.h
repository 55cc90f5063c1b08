#pragma once
// The localization compile's file system: plain disk paths, relative to the
// working folder, read through the support library's file streams.
//
//     xConsole::STDLocFileSystem disk;
//     Localization::LocalizerText localizer(&disk);
#include "game/game_api.h"
#include "game/localization/localization_file_system_interface.h"

namespace xConsole {

class GAME_API STDLocFileSystem : public Localization::FileSystemInterface {
public:
    // Whether the disk has a file or folder at the path.
    bool IsFileExists(const string& name) override;
    // A file stream opened on the path, or null (nothing left open).
    StdLib::IStreamIn* CreateInputStream(const string& name) override;
};

}  // namespace xConsole
