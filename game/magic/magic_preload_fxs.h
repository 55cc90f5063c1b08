#pragma once
// The magic's share of the preloading ("MagicFXs"): the effect each spell
// shows its player when cast, so that the first cast does not load it.
//
//     std::unique_ptr<Game::GamePreloadAction> fxs = Game::Magic::MakePreloadMagicFXs();
//     fxs->Run();   // every spell's player effect prototype loaded
#include <memory>

#include "game/game_api.h"
#include "game/world/world_preload_manager.h"

namespace Game::Magic {

class GAME_API GamePreloadAction_MagicFXs : public GamePreloadAction {
public:
    ~GamePreloadAction_MagicFXs() override;
    // Loads the prototype of every spell's player effect; the area markers
    // and the target effects are left.
    void Run() override;
    const char* Name() const override { return "MagicFXs"; }
};

GAME_API std::unique_ptr<GamePreloadAction> MakePreloadMagicFXs();

}  // namespace Game::Magic
