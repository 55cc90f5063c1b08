#pragma once
// The preload manager (scene extender "game_preload_manager"): loads the
// prototypes of kinds whose first spawn would stall the game (buildings,
// heroes, flags, effects), advancing the loading progress for each: at
// start-up, and in a multiplayer game once its scene has loaded (13061).
// The work is split into actions made by name from one ordered table.
//
//     Game::GamePreloadManager::RunAll();   // start-up
#include <memory>

#include "base/event.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

// One share of the preloading.
class GAME_API GamePreloadAction {
public:
    virtual ~GamePreloadAction();
    virtual void Run() = 0;
    virtual const char* Name() const = 0;
};

// One row of the actions' table: the name and what makes the action.
struct GAME_API GamePreloadRow {
    const char* name;
    std::unique_ptr<GamePreloadAction> (*make)();
};

class GAME_API GamePreloadManager : public xScene::eExtender {
public:
    GamePreloadManager();
    ~GamePreloadManager() override;

    // 13061: RunAll in a multiplayer game whose scene has a location, while
    // no manager works or the working one names a map.
    void HandleEvent(eEvent& event) override;
    // Unless heavy operations are off: every action of the table in order,
    // made, run and dropped. Needs no manager: the start-up runs it before
    // any scene exists.
    static void RunAll();

    // The actions' table, in order.
    static const GamePreloadRow* Rows(size_t& count);
    // Loads the kind's prototype, then one step of "loading/preload" when
    // step is set.
    static void Preload(const char* raw, bool step);

    SCENE_EXTENDER_KIND(GamePreloadManager);
};

}  // namespace Game
