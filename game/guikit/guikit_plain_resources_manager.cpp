// The plain resources manager.
#include "game/guikit/guikit_plain_resources_manager.h"

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {
namespace {

// Holds resources by name behind one process-wide manager, which Create has to make before the
// first GetPlainResourcesManager. GetResource answers from the map and turns to LoadResource on a
// miss; CreateResource fills the same map without a file. The map owns the resources, and callers
// get plain pointers that last until the resource is released or replaced, or the manager is
// destroyed.
std::unique_ptr<PlainResourcesManager> g_Manager;

}  // namespace

void PlainResourcesManager::Create(IFileStreamProvider* provider)
{
    if (g_Manager) {
        Debug::AssertFailed("manager == NULL", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return;
    }
    g_Manager = std::make_unique<PlainResourcesManager>(provider);
}

void PlainResourcesManager::Destroy() { g_Manager.reset(); }

PlainResourcesManager* GetPlainResourcesManager()
{
    // A manager made here fills the same slot, so a later Create asserts and its provider is not
    // taken up.
    if (!g_Manager) {
        Debug::AssertFailed("manager != NULL", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        // Going on after the assertion: every load of this one fails.
        g_Manager = std::make_unique<PlainResourcesManager>(nullptr);
    }
    return g_Manager.get();
}

PlainResource* PlainResourcesManager::GetResource(const string& name)
{
    const auto found = resources_.find(name);
    return found != resources_.end() ? found->second.get() : LoadResource(name);
}

PlainResource* PlainResourcesManager::LoadResource(const string& name)
{
    // Refusing a held name keeps a second load from destroying a resource that callers still point
    // to.
    if (resources_.count(name) != 0)
        return nullptr;
    const Platform* platform = Platform::GetCurrentPlatform();
    string file = (platform ? platform->rootPath : string()) + name;
    // The localised path is taken without a check of its own; a file missing there too fails in
    // the load below.
    if (provider_ && !provider_->Exists(file.c_str()))
        file = (platform ? platform->locPath : string()) + name;
    auto resource = std::make_unique<PlainResource>();
    // The name enters the map only after a good read, so a failed one leaves no entry and the next
    // GetResource tries the file again.
    if (!PlainResource::DirectLoadTUVArray(resource->frames, *resource, file, provider_)) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load resource from  " << name);
        const string text = "Cannot load resource from file \"" + name + "\"\r\nSee log for details";
        AssertEx(false, text.c_str());
        return nullptr;
    }
    // Taken before the move, which leaves the unique_ptr null.
    PlainResource* held = resource.get();
    resources_[name] = std::move(resource);
    return held;
}

PlainResource* PlainResourcesManager::CreateResource(const string& name, const ResourceSize& size,
                                                     const std::vector<ResourceRect>& rects)
{
    auto resource = std::make_unique<PlainResource>();
    resource->SetFromRects(size, rects);
    PlainResource* held = resource.get();
    // Under a name already held, this destroys the old resource, and earlier pointers to it
    // dangle.
    resources_[name] = std::move(resource);
    return held;
}

void PlainResourcesManager::ReleaseResource(const PlainResource* resource)
{
    // The map is keyed by name, so the owner is found by comparing addresses; the argument itself
    // is not dereferenced.
    for (auto entry = resources_.begin(); entry != resources_.end(); ++entry)
        if (entry->second.get() == resource) {
            resources_.erase(entry);
            return;
        }
}

}  // namespace GUI
