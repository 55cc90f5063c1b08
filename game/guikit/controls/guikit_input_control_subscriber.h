#pragma once
// The input interface of a control: one handler per kind of key or mouse
// event, and further subscribers that see every event the control's own
// handlers see. 2 means handled, 0 not.
//
//     struct ClickSound : GUI::InputControlSubscriber {
//         int OnMouseClick(const GUI::InputEvent&) override { Play(); return 0; }
//     };
//     button->AddInputSubscriber(&sound);      // not owned: removed before it dies
#include <vector>

#include "game/game_api.h"
#include "game/guikit/guikit_input_event.h"

namespace GUI {

class GAME_API InputControlSubscriber {
public:
    InputControlSubscriber() { subscribers_.reserve(4); }
    virtual ~InputControlSubscriber();

    // Each passes the event to every subscriber in order and answers 0.
    virtual int OnKeyDown(const InputEvent& event);
    virtual int OnKeyUp(const InputEvent& event);
    virtual int OnMouseDown(const InputEvent& event);
    virtual int OnMouseUp(const InputEvent& event);
    virtual int OnMouseClick(const InputEvent& event);
    virtual int OnMouseDblClick(const InputEvent& event);
    virtual int OnMouseWheel(int amount);
    virtual int OnMouseMove(const InputEvent& event);
    virtual int OnDrag(const InputEvent& event);
    // Each passes the event to every subscriber in order.
    virtual void OnMouseEnter(const InputEvent& event);
    virtual void OnMouseExit(const InputEvent& event);
    virtual void OnBeginDrag(const InputEvent& event);
    virtual void OnEndDrag(const InputEvent& event);
    virtual void OnRelease(const InputEvent& event);

    // Appends it unless it is there; false when it was, or for null (asserted).
    bool AddInputSubscriber(InputControlSubscriber* input);
    // Takes its first occurrence out; false when absent, or for null (asserted).
    bool RemoveInputSubscriber(InputControlSubscriber* input);
    const std::vector<InputControlSubscriber*>& GetInputSubscribers() const { return subscribers_; }

private:
    std::vector<InputControlSubscriber*> subscribers_;
};

}  // namespace GUI
