// The skin descriptions and the current skin.
#include "game/guikit/guikit_data_settings.h"

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

constexpr xDebug::eWhere kSkinsWhere{"GUI/DataSettings", 0};

}  // namespace

bool DataSettings::AddSkinInfo(const string& name, const string& folder, const string& windowsFolder,
                               const string& templatesFolder, const string& registryFileName)
{
    for (int32_t i = 0; i < skinCount_; ++i) {
        if (skins_[static_cast<size_t>(i)].name == name) {
            const string text = "duplicate skin = " + name;
            GUI_LOG(StdLib::LogManager::StdErr(), text);
            AssertEx(false, text.c_str());
            return false;
        }
    }
    if (skinCount_ + 1 > kMaxSkins) {
        // A longer "skins.xml" is data: reported and the skin left out.
        Game::ReportError(kSkinsWhere, StrUtils::Format("StackArray<%d>: overflow %d", kMaxSkins, skinCount_ + 1));
        return false;
    }
    const Platform* platform = Platform::GetCurrentPlatform();
    const string root = platform ? platform->rootPath : string();
    const string editorRoot = platform ? platform->editorRootPath : string();
    SkinInfo& skin = skins_[static_cast<size_t>(skinCount_++)];
    skin.name = name;
    skin.folderPath = root + folder;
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
    AssertEx(!name.empty(), "Skin name is empty");
    for (int32_t i = 0; i < skinCount_ && !name.empty(); ++i) {
        if (skins_[static_cast<size_t>(i)].name == name) {
            currentSkin_ = &skins_[static_cast<size_t>(i)];
            return true;
        }
    }
    GUI_LOG(StdLib::LogManager::StdErr(), "cannot find skin " << " " << name);
    AssertEx(false, "Cannot find skin.\r\nSee log for details");
    return false;
}

const SkinInfo* DataSettings::GetCurrentSkin() const
{
    if (!currentSkin_)
        Game::ReportError(kSkinsWhere, "current skin was not set!");
    return currentSkin_;
}

}  // namespace GUI
