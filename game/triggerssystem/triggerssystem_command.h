#pragma once
// The base of the game's mission commands. A command edits its parameters
// inside one property "properties" (served by its editor helper), writes
// itself as a call of its keyword and summarises itself in one line; the
// keyword does the work when the trigger's script runs.
//
//     class SC_ChangePlayerGold : public Command {
//         void HandleProperties() override { ... }          // its own parameters
//         void StoreCall(xHelper::eCompiler& c) const override { c << "{SC_Change_pl_gold "; ... }
//         void Summary(string& text) const override { text = "K: " + kingdom; }
//     };
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_editor_helper.h"
#include "scene/helper/helper_script_command.h"

namespace Game::TriggerSystem {

// What the editor shows of a command: "properties", the command's own
// parameters, named and summarised as the command.
using CommandEditorHelper = ItemEditorHelper;

class GAME_API Command : public xHelper::eScriptCommand, public eEventable, public PropertiesOwner {
public:
    // The check event of mission commands.
    static constexpr uint32_t kCheck = 7000410;

    Command();
    ~Command() override;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // One property, "properties", served by the editor helper.
    void RIX_Handle() override;
    // The summary line.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // Nothing when disabled; otherwise the keyword call.
    void Store(xHelper::eCompiler& compiler) const override;
    // On the check event, the command's check.
    void HandleEvent(eEvent& event) override;

    // Declares the editable values to the current request.
    void HandleProperties() override = 0;
    // Appends the keyword call.
    virtual void StoreCall(xHelper::eCompiler& compiler) const = 0;
    // Sets the summary line.
    virtual void Summary(string& text, const xRix::eValueInfo& info) const = 0;
    // The check run by the check event; nothing in the base.
    virtual void Check() {}

    CommandEditorHelper& Helper() { return *helper_; }

private:
    std::unique_ptr<CommandEditorHelper> helper_;
};

}  // namespace Game::TriggerSystem
