#pragma once
// The skins the GUI knows (at most four, in the order of "skins.xml") and
// the one in force. Every path of a skin is a plain concatenation of the
// folder and the names given, with no separator added.
//
//     GUI::DataSettings settings;
//     settings.AddSkinInfo("default", "skins/default/", "windows/", "templates/", "registry.xml");
//     settings.SetCurrentSkin("default");
//     const string file = settings.GetCurrentSkin()->windowsPath + "main.xml";
#include <array>
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

struct SkinInfo {
    string name;
    string registryPath;
    string templatesPath;
    string windowsPath;
    string folderPath;
    string editorRegistryPath;
    string editorTemplatesPath;
    string editorWindowsPath;
    string editorFolderPath;
};

class GAME_API DataSettings {
public:
    static constexpr int32_t kMaxSkins = 4;

    DataSettings() = default;
    // The current skin points into the object's own skins: no copies.
    DataSettings(const DataSettings&) = delete;
    DataSettings& operator=(const DataSettings&) = delete;
    // No skins, none current (a new start-up).
    void Clear();

    // Describes a skin under the current platform's root and editor root
    // folders; a duplicate name is logged and asserted, a fifth skin
    // reported; both leave the skins as they were. Whether it was added.
    bool AddSkinInfo(const string& name, const string& folder, const string& windowsFolder,
                     const string& templatesFolder, const string& registryFileName);
    // The first skin of exactly the name becomes current; an unknown or
    // empty name is logged and asserted. Whether one was found.
    bool SetCurrentSkin(const string& name);
    // The skin in force; null (reported) before one is set.
    const SkinInfo* GetCurrentSkin() const;
    int32_t GetSkinCount() const { return skinCount_; }
    const SkinInfo& GetSkin(int32_t index) const { return skins_[static_cast<size_t>(index)]; }

private:
    int32_t skinCount_ = 0;
    std::array<SkinInfo, kMaxSkins> skins_;
    const SkinInfo* currentSkin_ = nullptr;
};

}  // namespace GUI
