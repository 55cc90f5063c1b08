#pragma once
// The GUI's actions: what a button or a message box runs, registered by
// name. A name that is not registered gets the action "DefaultAction" when
// that one is.
//
//     GUI::ActionsManager::Instance().RegisterAction(std::make_unique<CloseDialogAction>());
//     if (GUI::Action* action = GUI::ActionsManager::Instance().GetAction("WinLevelDlgClose"))
//         action->Execute(nullptr, nullptr, "", 0);
#include <cstdint>
#include <map>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

class GAME_API Action {
public:
    // The action's flag byte and the name it is registered under.
    Action(uint8_t flag, const string& name) : flag_(flag), name_(name) {}
    virtual ~Action();

    uint8_t GetFlag() const { return flag_; }
    const string& GetName() const { return name_; }
    // Runs the action for the control that fired it, with its user data.
    virtual void Execute(void* sender, void* control, const string& userData, uint32_t flags) = 0;

private:
    uint8_t flag_;
    string name_;
};

class GAME_API ActionsManager {
public:
    // The program's actions.
    static ActionsManager& Instance();

    // Takes the action; it replaces one registered under its name.
    void RegisterAction(std::unique_ptr<Action> action);
    // The action of the name, else "DefaultAction", else null.
    Action* GetAction(const string& name) const;
    // Drops the action of the name.
    void UnregisterAction(const string& name);

private:
    ActionsManager() = default;

    std::map<string, std::unique_ptr<Action>> actions_;
};

}  // namespace GUI
