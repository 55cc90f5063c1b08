#pragma once
// The minimap saver (scene extender "save_map_minimap"): the editor's map
// stores (13071) save the minimap while the editor mode (13093) is on; a
// screenshot request (7000536, data: the file name) renders the current
// view into the file.
//
//     xScene::eScene::the->HandleEvent(...13071...);   // "minimap.dds" beside the map
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game::SaveLoad {

class GAME_API SceneSaveMiniMapListener : public xScene::eExtender {
public:
    static constexpr uint32_t kMapStored = 13071;
    static constexpr uint32_t kScreenshotRequest = 7000536;
    static constexpr uint32_t kEditorMode = 13093;

    // Follows the three events.
    void Init() override;
    // Clears the editor mode and stops following them.
    void Destroy() override;
    void HandleEvent(eEvent& event) override;
    bool EditorMode() const { return editorMode_; }

    // "vhSaveMinimap", "vhMakeScreenshot", "vhMinimapSize" n.
    static xScript::eAtom* MakeSaveCommand();
    static xScript::eAtom* MakeScreenshotCommand();
    static xScript::eAtom* MakeSizeCommand();

    SCENE_EXTENDER_KIND(SceneSaveMiniMapListener);

private:
    bool editorMode_ = false;
};

}  // namespace Game::SaveLoad
