#pragma once
// The health manager (scene extender "health_manager"): locks or unlocks
// the health of every building and unit of the scene at once (the console
// command "vhGlobalHealthLock" 1 or 0, which cut scenes send before and
// after they run). While locked, every entity spawned afterwards takes the
// lock too. Single entities are locked through the HealthLocker base.
//
//     Game::HealthManager::Get()->GlobalLock();    // "Global Health lock "
//     Game::HealthManager::Get()->GlobalUnlock();  // "Global Health unlock "
#include "game/diplomacy/diplomacy_health_locker.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API HealthManager : public xScene::eExtender, public HealthLocker {
public:
    // Logs "Global Health lock "; every building of the building observer
    // and every unit of the units observer, kingdom by kingdom, takes the
    // global lock; entities spawned from now on take it as they spawn.
    void GlobalLock();
    // Logs "Global Health unlock "; the same entities lose the global lock
    // and spawned ones no longer take it.
    void GlobalUnlock();
    // 13023 while locked: the spawned entity takes the global lock.
    void HandleEvent(eEvent& event) override;

    // A new atom of the console command "vhGlobalHealthLock".
    static xScript::eAtom* MakeLockCommand();

    SCENE_EXTENDER_KIND(HealthManager);

private:
    // The global lock of every listed building and unit set or cleared.
    static void LockListed(bool on);
};

}  // namespace Game
