#pragma once
// The localizer's one way to files: whether a name exists and a stream to
// read it. The game's implementation reads the resource repository, the
// compile command's the plain disk.
//
//     std::unique_ptr<StdLib::IStreamIn> in(fileSystem.CreateInputStream("texts/LocColumns.xml"));
//     if (!in) ...   // not opened
#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {
class IStreamIn;
}

namespace Localization {

class GAME_API FileSystemInterface {
public:
    // Whether a file stands at the name.
    virtual bool IsFileExists(const string& name) = 0;
    // A new stream reading the file, owned by the caller; null when it does
    // not open.
    virtual StdLib::IStreamIn* CreateInputStream(const string& name) = 0;
    virtual ~FileSystemInterface();
};

}  // namespace Localization
