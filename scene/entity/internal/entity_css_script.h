#pragma once
// The compiled cut-scene of one description, shared by the prototype and
// its instances: the loaded command tree, the compiled declarations and the
// compiled code. The last user's release deletes the code first, then the
// declarations, then the commands (members go in reverse order).
#include <memory>

#include "scene/helper/helper_script_commands.h"
#include "script/atom.h"
#include "script/module.h"

namespace xEntity::xInternal {

struct eCutScene {
    xHelper::eScriptCommands commands;
    xScript::eModule declarations;
    // Null when the commands did not compile.
    std::unique_ptr<xScript::eAtom> code;
};

}  // namespace xEntity::xInternal
