// The scene-sound mute flag and the listener that keeps it.
#include "game/sound/sound_scene_valid_listener.h"

#include "base/event.h"
#include "game/gui/gui_init.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/sound/sound_interface_sound_manager.h"

namespace Game::Sound {

uint8_t g_sceneSoundsMuted = 1;

SceneValidListener::~SceneValidListener() { g_sceneSoundsMuted = 1; }

void SceneValidListener::Init()
{
    SetHandler(kSceneCreated);
    SetHandler(kSceneDestroyed);
}

void SceneValidListener::Destroy()
{
    g_sceneSoundsMuted = 1;
    xScene::eExtender::Destroy();
}

void SceneValidListener::HandleEvent(eEvent& event)
{
    xScene::eExtender::HandleEvent(event);
    if (event == kSceneCreated)
        g_sceneSoundsMuted = 0;
    else if (event == kSceneDestroyed)
        g_sceneSoundsMuted = 1;
}

namespace {

// The GUI's sound driver when the GUI is up and the driver is the game's.
InterfaceSoundManager* InterfaceSounds()
{
    return IsGUIInitialized() ? dynamic_cast<InterfaceSoundManager*>(GUI::GetSoundManager()) : nullptr;
}

}  // namespace

void SceneValidListenerInterfaceFixer::Init()
{
    if (InterfaceSoundManager* sounds = InterfaceSounds())
        sounds->Fill();
}

void SceneValidListenerInterfaceFixer::Destroy()
{
    if (InterfaceSoundManager* sounds = InterfaceSounds())
        sounds->Clear();
    xScene::eExtender::Destroy();
}

}  // namespace Game::Sound
