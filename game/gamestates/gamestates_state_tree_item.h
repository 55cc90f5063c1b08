#pragma once
// The shape of every node of the game-state tree, and the subscription
// through which the tree tells the manager which events it wants.
//
//     class GameStateIntro : public GameStates::State { ... };   // a leaf
//     class GameStateMenus : public GameStates::StateContainer { ... };
//     root->SubscribeEvents(manager);   // every id the tree listens to
#include <cstdint>
#include <iosfwd>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace GameStates {

class EventSubscription;

class GAME_API IStateTreeItem {
public:
    // The name is the full name of the container that builds the item ("."
    // for the root).
    explicit IStateTreeItem(const string& name) : name(name) {}
    virtual ~IStateTreeItem();
    IStateTreeItem(const IStateTreeItem&) = delete;
    IStateTreeItem& operator=(const IStateTreeItem&) = delete;

    // Enters the item on the event.
    virtual void Activate(eEvent& event) = 0;
    // Leaves the item.
    virtual void Deactivate() = 0;
    // Offers the event; true when it was handled.
    virtual bool ReceiveEvent(eEvent& event) = 0;
    // Writes the item's part of the tree's dump.
    virtual void DumpInfo(std::ostream& stream, bool html) = 0;
    // Writes the item's part of the tree's graph, numbering nodes from nextId.
    virtual void SaveAsXGML(std::ostream& stream, int& nextId, int depth) = 0;
    // Subscribes every event id the item listens to.
    virtual void SubscribeEvents(EventSubscription& subscription) = 0;
    // Runs once, when the manager takes the tree; nothing by default.
    virtual void Init() {}
    // The full name of the deepest active item, into out; out.
    virtual string& GetActiveStateName(string& out) = 0;

    // Given at construction, never changed.
    const string name;
};

class GAME_API EventSubscription {
public:
    // Makes the event id reach the tree.
    virtual void Subscribe(uint32_t eventId) = 0;
    virtual ~EventSubscription();
};

}  // namespace GameStates
