#pragma once
// A composite state: child states and containers, one of them active, and
// a table of transitions between them keyed by event id, with one entry
// point and one exit point (null in a transition). An event goes to the
// active child first; when the child does not handle it, the first
// transition from the active child on the event's id is taken.
//
//     class GameStateMenus : public GameStates::StateContainer {
//     public:
//         explicit GameStateMenus(const string& name) : StateContainer(name)
//         {
//             const string inner = GameStates::GetStateFullName(*this);
//             auto* intro = new GameStateIntro(inner);
//             AddState(intro);
//             RegisterTransition(nullptr, 7000067, "evStart", intro);   // entry
//             RegisterTransition(intro, 7000068, "evQuit", nullptr);    // exit
//         }
//     };
#include <cstdint>
#include <memory>
#include <vector>

#include "game/gamestates/gamestates_state_tree_item.h"

namespace GameStates {

struct Transition {
    uint32_t eventId;          // the id that fires it
    string eventName;          // its label in texts
    IStateTreeItem* from;      // null: the entry point
    IStateTreeItem* to;        // null: the exit point
};

class GAME_API StateContainer : public IStateTreeItem {
public:
    // No children and no transitions yet, with room for 32 and 64.
    explicit StateContainer(const string& name);
    // Deletes the children in their order; deactivates nothing.
    ~StateContainer() override;

    // Takes the entry transition on the event (fatal while switching) and
    // writes the activation line; none raises EInvalidEvent.
    void Activate(eEvent& event) override;
    // Writes the deactivation line; the active child stays as it is.
    void Deactivate() override;
    // The active child's answer when true, else the transition's.
    bool ReceiveEvent(eEvent& event) override;
    // The HTML table of its transitions (from the entry point and each
    // child to each child and the exit point), then its children's tables.
    void DumpInfo(std::ostream& stream, bool html) override;
    // Its part of the XGML graph: a group node holding its graph (the
    // root's graph alone), the children from id 2, then the edges.
    void SaveAsXGML(std::ostream& stream, int& nextId, int depth) override;
    // The whole XGML file from this container; false when the file does
    // not open.
    bool SaveAsXGML(const string& fileName);
    // The children's ids in child order, then the transitions' ids.
    void SubscribeEvents(EventSubscription& subscription) override;
    // The children's Init in child order.
    void Init() override;
    // The active child's, else the container's own full name.
    string& GetActiveStateName(string& out) override;

    // Appends and owns the child; a child already there (or null) is
    // ignored.
    void AddState(IStateTreeItem* child);
    // Registers a transition; a bad one raises EInvalidTransition.
    void RegisterTransition(IStateTreeItem* from, const uint32_t& eventId, const string& eventName,
                            IStateTreeItem* to);

    // The child that is current; null at the entry point.
    IStateTreeItem* ActiveChild() const { return activeChild; }
    // The children in the order added.
    const std::vector<std::unique_ptr<IStateTreeItem>>& Children() const { return children; }
    // The transitions in the order registered.
    const std::vector<Transition>& Transitions() const { return transitions; }

protected:
    // Takes the first transition from the active child on the event's id:
    // leaves the child and enters the destination. False when none matched
    // or it led to the exit point.
    bool ExecuteTransition(eEvent& event);

private:
    bool IsChild(const IStateTreeItem* item) const;

    std::vector<std::unique_ptr<IStateTreeItem>> children;
    IStateTreeItem* activeChild = nullptr;
    std::vector<Transition> transitions;
    // Set while the old child is left and the new one entered.
    bool busy = false;
};

}  // namespace GameStates
