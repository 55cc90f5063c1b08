// The GUI platform in force and the current sound driver.
#include "game/guikit/controls/guikit_platform.h"

#include "game/guikit/guikit_drivers_registry.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// The current platform.
const Platform* g_CurrentPlatform = nullptr;

}  // namespace

// Fills a local through a table that pairs each key with the address of one of its string members,
// so a new folder needs a row here as well as a member.
Platform Platform::FromNode(const DXML::Node& gui)
{
    Platform platform;
    const std::pair<const char*, string*> folders[] = {
        {"rootPath", &platform.rootPath},         {"locPath", &platform.locPath},
        {"editorRootPath", &platform.editorRootPath}, {"editorLocPath", &platform.editorLocPath},
        {"texturesPath", &platform.texturesPath}, {"fontsPath", &platform.fontsPath},
        {"commonPath", &platform.commonPath},
    };
    // Values are taken as written and no separator is added: a rootPath of "data" would later join
    // to "datasettings.xml".
    for (const auto& [key, folder] : folders)
        *folder = gui.GetString(key, string());
    return platform;
}

// Keeps the pointer alone, so the platform must outlive its time in force; clear it with null
// before destroying it.
void Platform::SetCurrentPlatform(const Platform* platform) { g_CurrentPlatform = platform; }

const Platform* Platform::GetCurrentPlatform()
{
    if (!g_CurrentPlatform)
        Debug::AssertFailed("g_CurrentPlatform != NULL", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    return g_CurrentPlatform;
}

const Platform* Platform::FindCurrentPlatform() { return g_CurrentPlatform; }

// The driver stays with the registry, which hands it out by reference: callers must not delete it.
SoundManagerInterface* GetSoundManager() { return &DriversRegistry::Instance().GetSoundManager(); }

}  // namespace GUI
