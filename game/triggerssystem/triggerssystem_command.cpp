/*
 * Routes the requests, script output and events of a mission command to the virtuals its derived
 * class supplies.
 */
#include "game/triggerssystem/triggerssystem_command.h"

#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

// The command is passed twice, as server and as owner. The helper just keeps both references, so
// no virtual is called on the unfinished object.
Command::Command() : helper_(std::make_unique<CommandEditorHelper>(*this, *this)) {}

Command::~Command() = default;

void Command::RIX_Handle() { ServeProperties(*helper_); }

void Command::RIX_Export(string* text, const xRix::eValueInfo& info) { Summary(*text, info); }

void Command::Store(xHelper::eCompiler& compiler) const
{
    if (!Disabled())
        StoreCall(compiler);
}

void Command::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == kCheck)
        Check();
}

}  // namespace Game::TriggerSystem
