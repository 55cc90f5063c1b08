#pragma once
// The plain resources of the GUI by name: loaded from TUV files of the
// platform's folders or built from pixel rectangles, held until released
// or until the manager goes.
//
//     GUI::PlainResourcesManager::Create(provider);
//     GUI::PlainResource* font = GUI::GetPlainResourcesManager()->GetResource("fonts/int00b.tuv");
//     GUI::PlainResourcesManager::Destroy();
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_plain_resource.h"

namespace GUI {

class IFileStreamProvider;

class GAME_API PlainResourcesManager {
public:
    // Makes the manager; a second one fails the assertion "manager == NULL".
    static void Create(IFileStreamProvider* provider);
    // Destroys the manager and every resource, when there is one.
    static void Destroy();

    explicit PlainResourcesManager(IFileStreamProvider* provider) : provider_(provider) {}

    // The held resource of the name, else LoadResource (name).
    PlainResource* GetResource(const string& name);
    // Reads the TUV file of the name from the root folder, else from the
    // localised one, and holds it; null for a held name, and null logged
    // and asserted when the file cannot be read.
    PlainResource* LoadResource(const string& name);
    // A resource of the size with one frame per rectangle, held under the
    // name (replacing what the name held).
    PlainResource* CreateResource(const string& name, const ResourceSize& size, const std::vector<ResourceRect>& rects);
    // Destroys a held resource; another is ignored.
    void ReleaseResource(const PlainResource* resource);

private:
    std::map<string, std::unique_ptr<PlainResource>> resources_;
    IFileStreamProvider* provider_;
};

// The manager; without one the assertion "manager != NULL" fails and an
// empty manager without files is made.
GAME_API PlainResourcesManager* GetPlainResourcesManager();

}  // namespace GUI
