#pragma once
// What a window tells of hover and clicks: each notification passes on to
// every listener in the order they were added. The window stack and the
// hint window listen to the visual windows.
//
//     class Hint : public GUI::IWindowAction {
//         void OnMouseEnter(GUI::BaseComponent* c) override { shown = c; }
//     };
//     window.AddListener(&hint);
#include <vector>

#include "game/game_api.h"

namespace GUI {

class BaseComponent;

class GAME_API IWindowAction {
public:
    virtual ~IWindowAction();
    virtual void OnMouseEnter(BaseComponent* component);
    virtual void OnMouseExit(BaseComponent* component);
    virtual void OnClick(BaseComponent* component);
    virtual void OnDoubleClick(BaseComponent* component);

    // Adds the listener unless it is there; false when it was.
    bool AddListener(IWindowAction* listener);
    // Takes the listener out; false when it was not there.
    bool RemoveListener(IWindowAction* listener);
    bool HasListener(const IWindowAction* listener) const;

private:
    // The notification on every listener, in order.
    void Tell(void (IWindowAction::*notification)(BaseComponent*), BaseComponent* component);

    std::vector<IWindowAction*> listeners_;
};

}  // namespace GUI
