#pragma once
// "css.play": plays a cut-scene when the trigger runs, spawning the
// cut-scene's entity. It compiles to {sc_play_css  "<css>"} and sums itself
// up as "CSS: <css>". While the game is paused or its message box is open
// the keyword only makes the script wait.
//
//     auto* command = xHelper::eScriptCommand::IR_Create("css.play");
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_PlayCSS : public Command {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "css", one of the prototypes under "/entity/css/".
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keyword's action: the entity of a listed cut-scene spawned with
    // its prototype's placement; an unlisted one is written as a console
    // line.
    static void Play(const string& name);

    string css;
};

}  // namespace Game::TriggerSystem
