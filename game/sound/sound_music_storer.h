#pragma once
// The scene extender "musicstorer": the state of the music player's
// channels in the state files of a scene. Each channel that differs from a
// fresh one is written as a `playlist` block (its tag, the values that
// differ, its songs always); a loaded block goes to the channel of its tag,
// or to the first channel.
//
//     // a state file's extender block:
//     //   {playlist "main_music" {playposi 1} {songs "" "/music/theme"}}
//     Game::Sound::VhMusicStorer::Get();    // made with every scene
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game::Sound {

class GAME_API VhMusicStorer : public xScene::eExtender {
public:
    // The resource's items, then a `playlist` block for each channel of the
    // application's player that differs from a fresh one.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // Takes `playlist` items (and skips the older layouts' items); the rest
    // goes to the resource.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Nothing: the channels outlive the scene.
    void Destroy() override {}
    // Only in state files.
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_State; }

    SCENE_EXTENDER_KIND(VhMusicStorer);
};

}  // namespace Game::Sound
