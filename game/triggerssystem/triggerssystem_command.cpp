#include "game/triggerssystem/triggerssystem_command.h"

#include "rix/param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

CommandEditorHelper::~CommandEditorHelper() = default;

const char* CommandEditorHelper::RIX_Name() const { return command_.RIX_Name(); }

void CommandEditorHelper::RIX_Handle() { command_.HandleProperties(); }

void CommandEditorHelper::RIX_Export(string* text, const xRix::eValueInfo& info) { command_.RIX_Export(text, info); }

Command::Command() : helper_(std::make_unique<CommandEditorHelper>(*this)) {}

Command::~Command() = default;

void Command::RIX_Handle()
{
    // Every request, loads and stores included, reaches the helper's values
    // inside the one level, so the mission keeps the nesting the editor shows.
    if (xRix::SublevelBegin("properties")) {
        helper_->Server()->RIX_Handle();
        xRix::SublevelEnd();
    }
}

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
