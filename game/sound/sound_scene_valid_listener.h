#pragma once
// Whether the scene's sounds are muted: from program start until a scene
// is created (13056), and again from the moment a scene is destroyed
// (13058). The scene extender "sound_scene_valid_listener" keeps the flag;
// sound groups, global-template sounds and hit sounds start nothing while
// it is set. Beside it the scene extender that builds the GUI's interface
// sounds for each scene.
//
//     if (Game::Sound::g_sceneSoundsMuted) return;
#include <cstdint>

#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game::Sound {

// 1 while no scene is ready for sound.
GAME_API extern uint8_t g_sceneSoundsMuted;

class GAME_API SceneValidListener : public xScene::eExtender {
public:
    static constexpr uint32_t kSceneCreated = 13056;
    static constexpr uint32_t kSceneDestroyed = 13058;

    // Sets the flag.
    ~SceneValidListener() override;
    // Hears 13056 and 13058.
    void Init() override;
    // Sets the flag.
    void Destroy() override;
    // 13056 clears the flag, 13058 sets it.
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(SceneValidListener);
};

// The scene extender "sound_scene_valid_listener_gui_fixer": the GUI's
// interface sounds live as long as the scene, when the GUI is up and its
// sound driver is the game's.
class GAME_API SceneValidListenerInterfaceFixer : public xScene::eExtender {
public:
    // Fills the interface sounds.
    void Init() override;
    // Clears them.
    void Destroy() override;

    SCENE_EXTENDER_KIND(SceneValidListenerInterfaceFixer);
};

}  // namespace Game::Sound
