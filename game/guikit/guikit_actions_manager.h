#pragma once
// The registry of actions by name. A name asked for and not registered is
// recorded and answered with "DefaultAction", made on first need, so that
// a lookup never fails; DumpLog lists the names that were missing.
//
//     GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
//     actions.RegisterAction(new QuitAction);                 // the manager owns it
//     actions.GetAction("Quit")->ActionExecute(root, nullptr, nullptr, 0);
//     actions.FindAction("NoSuch");                           // null, nothing recorded
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_action.h"

namespace GUI {

class GAME_API ActionsManager {
public:
    // The program's manager, made on first use with the system actions.
    static ActionsManager& Instance();
    ~ActionsManager();
    ActionsManager(const ActionsManager&) = delete;
    ActionsManager& operator=(const ActionsManager&) = delete;

    // Takes the action; false for null. A name that is taken is reported and
    // the new action takes the entry; the old one lives on with the manager,
    // since event bindings may still point at it.
    bool RegisterAction(Action* action);
    bool RegisterAction(std::unique_ptr<Action> action) { return RegisterAction(action.release()); }
    // The action of the name; else the name recorded and "DefaultAction",
    // registered when it is missing. Never null.
    Action* GetAction(const string& name);
    // The action of the name or null; nothing recorded.
    Action* FindAction(const string& name) const;
    // Every action that CanChangeEnabled(enabled) gets the flag.
    void SetAllEnabled(bool enabled);
    // The names asked for and missing, to the GUI log between "#" lines.
    void DumpLog() const;
    const std::set<string>& GetMissingNames() const { return missing_; }
    // Takes the entry out of the look-up (tests' clean-up); the object lives
    // on with the manager.
    void UnregisterAction(const string& name);

private:
    ActionsManager();

    std::map<string, Action*> actions_;
    std::set<string> missing_;
    // Every object the manager took, so that replaced ones are freed once.
    std::vector<std::unique_ptr<Action>> owned_;
};

}  // namespace GUI
