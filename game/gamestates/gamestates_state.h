#pragma once
// A leaf of the game-state tree. A leaf subscribes the ids its ReceiveEvent
// handles and may hook its entering and leaving; a hook that is overridden
// calls the base version itself, which writes the console line.
//
//     class GameStateIntro : public GameStates::State {
//     public:
//         using State::State;
//         bool ReceiveEvent(eEvent& event) override { return event == 7000064 && Tick(); }
//         void SubscribeEvents(GameStates::EventSubscription& s) override { s.Subscribe(7000064); }
//     };
#include "game/gamestates/gamestates_state_tree_item.h"

namespace GameStates {

class GAME_API State : public IStateTreeItem {
public:
    // Inactive.
    explicit State(const string& name) : IStateTreeItem(name) {}

    // Flags the state active and runs OnActivate; entering an active state
    // is fatal, and OnActivate answering false raises EInvalidEvent.
    void Activate(eEvent& event) override;
    // Clears the flag and runs OnDeactivate; leaving an inactive state is
    // fatal.
    void Deactivate() override;
    bool ReceiveEvent(eEvent& event) override = 0;
    // A leaf has no part in the dump.
    void DumpInfo(std::ostream& stream, bool html) override;
    // Its node in the XGML graph, with the id nextId (then one more).
    void SaveAsXGML(std::ostream& stream, int& nextId, int depth) override;
    void SubscribeEvents(EventSubscription& subscription) override = 0;
    // The state's full name.
    string& GetActiveStateName(string& out) override;

    // Entered on the event: writes the activation line and answers true;
    // false when the state cannot be entered with it.
    virtual bool OnActivate(eEvent& event);
    // Left: writes the deactivation line.
    virtual void OnDeactivate();

    // Whether the state is entered and not left.
    bool IsActive() const { return active; }

private:
    bool active = false;
};

}  // namespace GameStates
