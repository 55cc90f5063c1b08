#pragma once
// The script collection of the trigger threads, made before the instance
// that runs over it.
#include "script/collection.h"

namespace xHelper::xInternal {

struct eTriggerScripts {
    eTriggerScripts();
    xScript::eCollection scripts;
};

}  // namespace xHelper::xInternal
