#pragma once
// The trading-post observer (scene extender "tradeposts_observer"): when a
// trading post is deleted, in the editor as in a game, a "place_tradepost"
// site is spawned where it stood; after "vhTradepostsObserver_SpawnDelay"
// seconds it fades in over "vhTradepostsObserver_SpawnTime" and offers the
// place again. Stores nothing.
//
//     xEntity::Delete(post, xEntity::DM_PLAIN);   // a site stands there now
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API TradepostsObserver : public xScene::eExtender {
public:
    // Follows the deletions (13031) while it lives.
    TradepostsObserver();
    ~TradepostsObserver() override;
    // 13031 of a building of the class "tradepost": its site.
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(TradepostsObserver);
};

}  // namespace Game
