#pragma once
// The magic cursor's image loader (scene extender "vhcursorloader"): once
// the scene has preloaded its render resources (13061) it reads the cursor
// image "/interface/cursor/mcursors.dds" into the magic cursor, a single
// attempt per process; the image goes with the loader.
//
//     Game::Magic::VhCursorLoader::Get();   // created with the scene
//     eEvent(xScene::EVENT_INIT_PREPARED).Send();
//     Game::Magic::MagicCursor::Instance().digitImage;   // the image, empty when it did not load
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game::Magic {

class GAME_API VhCursorLoader : public xScene::eExtender {
public:
    static constexpr const char* kImage = "/interface/cursor/mcursors.dds";

    VhCursorLoader();
    // Frees the cursor's image.
    ~VhCursorLoader() override;
    void Init() override;
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(VhCursorLoader);
};

}  // namespace Game::Magic
