#pragma once
// "gui.lock_item": locks controls of the main game window (their "active"
// false) or unlocks them, by name or by control group ("~build" is every
// control of the group "build"). "Button" holds the names separated by
// blanks, "Mode" is "lock" (0) or "unlock" (1), stored by name. It compiles
// to {sc_lock_gui_item  "<names>" <mode>} and sums itself up as
// "M: <mode's name>; C: <names>".
//
//     {sc_lock_gui_item  "~build but_magic" 0}
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"

namespace Game::TriggerSystem {

class GAME_API LockGUITrigger : public Command {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "lock" 0, "unlock" 1.
    static const xEnumWithNames::eItem kModes[];

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "Button" (names of the lockable controls), "Mode".
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keyword's action: each name in turn, a group's controls in the
    // group's order, locked or unlocked in the main game window through
    // the control-group manager; any other mode does nothing.
    static void Lock(const string& names, const int& mode);

    int32_t mode = 0;
    string button;
};

}  // namespace Game::TriggerSystem
