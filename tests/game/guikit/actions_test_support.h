#pragma once
// Actions for the GUI tests that count their runs and keep what they were
// called with; registered once by name and found again by later tests.
//
//     Counting& click = Counting::Get("T_Click");
//     component->AddEventAction(GUI::MT_MOUSELCLICK, "T_Click", false);
//     component->FireEvent(GUI::MT_MOUSELCLICK, 7);   // click.runs 1, click.argument 7
#include "game/guikit/guikit_action.h"
#include "game/guikit/guikit_actions_manager.h"

namespace GuiTest {

class Counting : public GUI::Action {
public:
    Counting(const string& name, bool oneShot) : Action(true, name), oneShot_(oneShot) {}
    bool IsOneShot() const override { return oneShot_; }
    void ActionExecute(GUI::BaseComponent* r, GUI::BaseComponent* o, GUI::BaseComponent* s, int a) override
    {
        ++runs;
        root = r;
        owner = o;
        source = s;
        argument = a;
    }

    // The registered action of the name, made (and reset) on demand.
    static Counting& Get(const string& name, bool oneShot = false)
    {
        GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
        auto* found = dynamic_cast<Counting*>(actions.FindAction(name));
        if (!found) {
            found = new Counting(name, oneShot);
            actions.RegisterAction(found);
        }
        found->runs = 0;
        found->SetEnabled(true);
        return *found;
    }

    int runs = 0;
    GUI::BaseComponent* root = nullptr;
    GUI::BaseComponent* owner = nullptr;
    GUI::BaseComponent* source = nullptr;
    int argument = -1;

private:
    bool oneShot_;
};

}  // namespace GuiTest
