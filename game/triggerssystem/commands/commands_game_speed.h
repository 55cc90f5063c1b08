#pragma once
// "game.set_speed": sets the game speed as the speed buttons do, through
// the main game window's speed switcher, as the console's "vhSetGameSpeed"
// does; a speed of 0 or less does nothing. "speed" is 1 when made. It
// compiles to {sc_set_game_speed  <speed>} (the "%g" form) and leaves the
// summary as it is.
//
//     {sc_set_game_speed  2}
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_SetGameSpeed : public Command {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "speed".
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    // The text is left as it is.
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keyword's action.
    static void SetSpeed(const float& speed);

    float speed = 1.0f;
};

}  // namespace Game::TriggerSystem
