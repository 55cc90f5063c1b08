// The skin descriptions and the current skin.
#include "game/guikit/guikit_data_settings.h"

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

// Keeps the skin descriptions in a fixed array and a pointer to the one in force. AddSkinInfo
// builds a skin's paths once, from the platform that is current at that moment, and SetCurrentSkin
// picks a skin by name. Both report a refusal and return false with the state unchanged.
// GetCurrentSkin hands out a pointer into the array, so its target is blanked by Clear.
constexpr xDebug::eWhere kSkinsWhere{"GUI/DataSettings", 0};

}  // namespace

bool DataSettings::AddSkinInfo(const string& name, const string& folder, const string& windowsFolder,
                               const string& templatesFolder, const string& registryFileName)
{
    for (int32_t i = 0; i < skinCount_; ++i) {
        if (skins_[static_cast<size_t>(i)].name == name) {
            const string text = "duplicate skin = " + name;
            // "skins.xml" is data: reported, where it was asserted.
            GUI_LOG(StdLib::LogManager::StdErr(), text);
            Game::ReportError(kSkinsWhere, text);
            return false;
        }
    }
    // Four skins fit: with four stored, 4 + 1 exceeds kMaxSkins and the fifth is refused. The
    // duplicate check comes first, so a repeated name in a full table is reported as a duplicate.
    if (skinCount_ + 1 > kMaxSkins) {
        // A longer "skins.xml" is data: reported and the skin left out.
        Game::ReportError(kSkinsWhere, StrUtils::Format("StackArray<%d>: overflow %d", kMaxSkins, skinCount_ + 1));
        return false;
    }
    const Platform* platform = Platform::GetCurrentPlatform();
    // Without a platform both roots are empty and the paths begin with the folder as given. A
    // platform set later does not change skins already added.
    const string root = platform ? platform->rootPath : string();
    const string editorRoot = platform ? platform->editorRootPath : string();
    SkinInfo& skin = skins_[static_cast<size_t>(skinCount_++)];
    skin.name = name;
    skin.folderPath = root + folder;
    // With root "/data/", folder "skins/a/" and "templates/" this gives
    // "/data/skins/a/templates/"; a slash missing from an argument is missing from the path.
    skin.templatesPath = skin.folderPath + templatesFolder;
    skin.windowsPath = skin.folderPath + windowsFolder;
    skin.registryPath = skin.folderPath + registryFileName;
    skin.editorFolderPath = editorRoot + folder;
    skin.editorTemplatesPath = skin.editorFolderPath + templatesFolder;
    skin.editorWindowsPath = skin.editorFolderPath + windowsFolder;
    skin.editorRegistryPath = skin.editorFolderPath + registryFileName;
    return true;
}

void DataSettings::Clear()
{
    skinCount_ = 0;
    skins_ = {};
    currentSkin_ = nullptr;
}

bool DataSettings::SetCurrentSkin(const string& name)
{
    // The skin's name comes from the settings file: reported, where it was
    // asserted.
    if (name.empty()) {
        Game::ReportError(kSkinsWhere, "Skin name is empty");
        return false;
    }
    for (int32_t i = 0; i < skinCount_; ++i) {
        if (skins_[static_cast<size_t>(i)].name == name) {
            // Adding more skins leaves this pointer valid, since the array never moves its
            // elements.
            currentSkin_ = &skins_[static_cast<size_t>(i)];
            return true;
        }
    }
    GUI_LOG(StdLib::LogManager::StdErr(), "cannot find skin " << GUI::kBlank << name);
    Game::ReportError(kSkinsWhere, "cannot find skin  " + name);
    // After a failure the skin chosen earlier stays in force.
    return false;
}

const SkinInfo* DataSettings::GetCurrentSkin() const
{
    // The report does not stop the call: the caller still gets null and must test for it.
    if (!currentSkin_)
        Game::ReportError(kSkinsWhere, "current skin was not set!");
    return currentSkin_;
}

}  // namespace GUI
