// The health manager and its console command.
#include "game/diplomacy/diplomacy_health_manager.h"

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 1;

// "vhGlobalHealthLock" (0 or 1).
class GlobalHealthLockAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        int on = 0;
        if (begin != end)
            xScript::xConversion::Get(&on, *begin);
        HealthManager::SetGlobalLock(on != 0);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* HealthManager::MakeLockCommand() { return new GlobalHealthLockAtom; }

void HealthManager::SetGlobalLock(bool on)
{
    xConsole::eWriter(kInfo) << "Global Health lock " << (on ? 1 : 0) << xConsole::endl;
    if (!xScene::eScene::the)
        return;
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (Health* health = Extender<Health>(entity))
            health->GlobalLock(on);
}

}  // namespace Game
