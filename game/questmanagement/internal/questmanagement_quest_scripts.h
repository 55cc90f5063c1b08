#pragma once
// The script collection of the quest threads, made before the instance that
// runs over it, on the quest script base.
#include "script/collection.h"

namespace xScript {
class eBase;
}

namespace Game::QuestInternal {

// Made on first use over the entity script base, its timers on the quant
// clock; destroyed at exit.
xScript::eBase& QuestScriptBase();

struct QuestScripts {
    QuestScripts();
    xScript::eCollection scripts;
};

}  // namespace Game::QuestInternal
