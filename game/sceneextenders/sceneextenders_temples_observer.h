#pragma once
// The temple observer (scene extender "temples_observer"): when a temple
// that stands inside a mission zone whose id holds "@temple" is deleted in
// a running game, a "place_temple" site is spawned where it stood; after
// "vhTemplesObserver_SpawnDelay" seconds it fades in over
// "vhTemplesObserver_SpawnTime". Stores nothing.
//
//     xEntity::Delete(temple, xEntity::DM_PLAIN);   // in "north@temple": a site
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API TemplesObserver : public xScene::eExtender {
public:
    // Follows the deletions (13031) while it lives.
    TemplesObserver();
    ~TemplesObserver() override;
    // 13031 in game mode of a building of the class "temple" inside a
    // temple zone: its site.
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(TemplesObserver);
};

}  // namespace Game
