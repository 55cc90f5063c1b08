// "gui.lock_item": its parameters and what its keyword does.
#include "game/triggerssystem/commands/commands_lock_gui_item.h"

#include <vector>

#include "game/gui/gui_control_group_manager.h"
#include "game/gui/gui_main_game_window.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

const xEnumWithNames::eItem LockGUITrigger::kModes[] = {{"lock", 0}, {"unlock", 1}, {nullptr, 0}};

const char* LockGUITrigger::IR_Id() const { return info.key; }

void LockGUITrigger::HandleProperties()
{
    xRix::eValueInfo names = xRix::MakeSelectInfo(&GUI::Dynamic::GetLockableControls, nullptr);
    // Editable lets text outside the offered list be entered; Lock takes a whole set of names in
    // this one field, not just a single control.
    names.SetFlag(xRix::eValueInfo::eEditable, true);
    xRix::Param("Button", button, &names);
    ServeNamedChoice("Mode", mode, kModes, info.key, -1, UnknownName::eNone);
}

void LockGUITrigger::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{sc_lock_gui_item ";
    compiler.Quoted(button);
    // The mode is stored as its number, not its name: the button "ok" with "unlock" gives
    // {sc_lock_gui_item "ok" 1}.
    compiler << " " << std::to_string(mode) << "}";
}

void LockGUITrigger::Summary(string& text, const xRix::eValueInfo&) const
{
    // A mode without a row, such as -1, gives no row; the summary then shows an empty name after
    // "M: ".
    const xEnumWithNames::eItem* row = ChoiceRow(kModes, mode);
    text = string("M: ") + (row ? row->name : "") + "; C: " + button;
}

void LockGUITrigger::Lock(const string& names, const int& mode)
{
    // The loop below takes everything but 0 as an unlock, so other values, -1 among them, must be
    // stopped here.
    if (mode != 0 && mode != 1)
        return;
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    // The window is asked once; without it the messages name the main
    // window's name all the same.
    const Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    const string windowName = window ? window->GetName() : string(Ui::MainGameWindow::kWindowName);
    for (const string& piece : SplitSet(names)) {
        // A leading "~" marks a group, and the rest of the piece is its name: "~build ok" handles
        // each control of the group "build" and then the control "ok". A piece without the mark
        // becomes a list of one, so both kinds share the loop below.
        const std::vector<string> controls =
            piece[0] == '~' ? groups.Controls(piece.substr(1)) : std::vector<string>{piece};
        for (const string& control : controls) {
            if (mode == 0)
                groups.Lock(windowName, control);
            else
                groups.Unlock(windowName, control);
        }
    }
}

}  // namespace Game::TriggerSystem
