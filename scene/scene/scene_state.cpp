// The scene's process-wide state.
#include "scene/scene/scene_state.h"

#include "scene/scene/internal/scene_settings.h"
#include "scene/scene/scene.h"

namespace xScene {

// Holds the one state object and answers the questions that need the current scene.
eState state;

bool eState::SceneExist() const { return eScene::the != nullptr; }

bool eState::GameMode() const { return eScene::the && eScene::the->GameMode(); }

bool eState::LandEditorEnable() const
{
    if (!xInternal::editorExists || !hasLand)
        return false;
    // No scene counts as no mission, and is tested before Location() is called.
    return xInternal::alwaysEnableLandEditor || !eScene::the || eScene::the->Location().Mission().empty();
}

}  // namespace xScene
