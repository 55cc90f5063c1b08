#pragma once
// The health manager: sets or clears the global health lock of every
// entity of the current scene at once ("vhGlobalHealthLock" 1 or 0, which
// cut scenes send before and after they run).
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API HealthManager {
public:
    // Every health extender of the current scene takes the lock; logs
    // "Global Health lock " and the value.
    static void SetGlobalLock(bool on);
    // A new atom of the console command "vhGlobalHealthLock".
    static xScript::eAtom* MakeLockCommand();
};

}  // namespace Game
