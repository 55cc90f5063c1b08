#pragma once
// The receiver of the game's flow events: owns the state tree, subscribes
// every id the tree listens to in the global router, and hands each event
// to the tree's root.
//
//     GameStates::StateManager manager;
//     manager.Init(new GameStateMain("."));   // nothing entered yet
//     eEvent(7000067).Send();                 // the root's entry transition
//     string active;
//     manager.GetActiveStateName(active);     // ".\GameStateMain\GameStateIntro"
#include <iosfwd>

#include "base/event.h"
#include "game/gamestates/gamestates_state_tree_item.h"

namespace GameStates {

class GAME_API StateManager : public eEventable, public EventSubscription {
public:
    // No tree, subscribed to nothing.
    StateManager() = default;
    // Deletes the tree (an event reaching the manager meanwhile is fatal),
    // then leaves the router.
    ~StateManager() override;
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    // Hands the event to the tree's root; fatal without a tree or while the
    // tree is deleted.
    void HandleEvent(eEvent& event) override;
    // Makes the id reach the manager through the global router.
    void Subscribe(uint32_t eventId) override;

    // Takes the tree: runs its Init, owns it and subscribes its events. A
    // null tree fails the assertion "main_game_state != NULL" and changes
    // nothing.
    void Init(IStateTreeItem* main_game_state);
    // The full name of the deepest active state (empty before Init), into
    // out; out.
    string& GetActiveStateName(string& out);
    // The HTML page of every container's transition table (asserts a main
    // state; without one nothing is written).
    void DumpInfo(std::ostream& stream, bool html);
    // The XGML file of the whole tree (asserts a main state); false without
    // one or when the file does not open.
    bool SaveAsXGML(const string& fileName);

private:
    IStateTreeItem* mainGameState = nullptr;
    bool inDestructor = false;
};

}  // namespace GameStates
