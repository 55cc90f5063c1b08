#pragma once
// The GUI framework's files: the resources of the engine's repository,
// opened, tested and listed by name. A name that climbs out of the resource
// folders through ".." is refused and reported.
//
//     GUI::IFileStreamProvider& files = Game::Vh_FileStreamProvider::Instance();
//     std::unique_ptr<StdLib::IStreamIn> in(files.Open("/interface/settings.xml"));
//     std::vector<string> windows;
//     files.List("interface/windows", "xml", false, &windows);   // only the folder's own files
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_driver_interfaces.h"

namespace Game {

class GAME_API Vh_FileStreamProvider : public GUI::IFileStreamProvider {
public:
    // The one provider of the program.
    static Vh_FileStreamProvider& Instance();

    // A stream over the resource, open or not (the caller deletes it); null
    // for a refused name.
    StdLib::IStreamIn* Open(const char* name) override;
    // Whether the repository holds the resource.
    bool Exists(const char* name) override;
    // With the repository's selection: every resource under the folder.
    // Otherwise the folder's own files with the extension (case-blind,
    // leading dots skipped), in name order.
    void List(const char* folder, const char* extension, bool useRepositorySelect, std::vector<string>* out) override;
};

}  // namespace Game
