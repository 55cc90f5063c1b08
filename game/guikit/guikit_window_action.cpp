// The notifications' fan-out to listeners.
#include "game/guikit/guikit_window_action.h"

#include <algorithm>

namespace GUI {

IWindowAction::~IWindowAction() = default;

// By index, the size read at each step: a listener may add listeners while
// it is told, and the notification allocates nothing.
void IWindowAction::Tell(void (IWindowAction::*notification)(BaseComponent*), BaseComponent* component)
{
    for (size_t i = 0; i < listeners_.size(); ++i)
        (listeners_[i]->*notification)(component);
}

void IWindowAction::OnMouseEnter(BaseComponent* component) { Tell(&IWindowAction::OnMouseEnter, component); }
void IWindowAction::OnMouseExit(BaseComponent* component) { Tell(&IWindowAction::OnMouseExit, component); }
void IWindowAction::OnClick(BaseComponent* component) { Tell(&IWindowAction::OnClick, component); }
void IWindowAction::OnDoubleClick(BaseComponent* component) { Tell(&IWindowAction::OnDoubleClick, component); }

bool IWindowAction::AddListener(IWindowAction* listener)
{
    if (listener == nullptr || HasListener(listener))
        return false;
    listeners_.push_back(listener);
    return true;
}

bool IWindowAction::RemoveListener(IWindowAction* listener) { return std::erase(listeners_, listener) != 0; }

bool IWindowAction::HasListener(const IWindowAction* listener) const
{
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

}  // namespace GUI
