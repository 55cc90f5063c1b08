// The visual window: its focus order and the tree's notifications.
#include "game/guikit/guikit_visual_window.h"

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_base_component.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

// Keeps the keyboard focus of one window and passes window events down its component tree. The
// focus order is a list collected in the constructor, and the focus is an index into it, with -1
// for none. Focus moves here end in SetFocusedIndex, which tells the old component before the new
// one. Opening and closing visit the whole tree, parents before their children.
template <class Visit>
void ForEachComponent(BaseComponent& component, const Visit& visit)
{
    visit(component);
    for (size_t i = 0; i < component.GetChildCount(); ++i)
        ForEachComponent(*component.GetChild(i), visit);
}

}  // namespace

// The root may be null or not visual; visualRoot_ is then null and the focus list stays empty, so
// the focus walks have nothing to do.
VisualWindow::VisualWindow(BaseComponent* root)
    : root_(root), visualRoot_(root ? root->AsVisualComponent() : nullptr)
{
    focusList_.reserve(16);
    if (visualRoot_)
        visualRoot_->CollectFocusable(focusList_);
}

const string& VisualWindow::GetName() const { return root_ ? root_->GetName() : StrUtils::EmptyString(); }

BaseComponent* VisualWindow::GetHovered() const { return hovered_; }
BaseComponent* VisualWindow::GetPressed() const { return pressed_; }
BaseComponent* VisualWindow::GetDragged() const { return dragged_; }

BaseComponent* VisualWindow::GetFocused() const
{
    return focused_ >= 0 ? focusList_[static_cast<size_t>(focused_)] : nullptr;
}

// The whole tree hears of the opening before the focus moves. After Deactivate there is no focus,
// so FocusNext starts at the first eligible entry.
void VisualWindow::Activate()
{
    if (root_)
        ForEachComponent(*root_, [](BaseComponent& component) { component.OnWindowOpened(); });
    doubleClickPending_ = false;
    FocusNext();
}

void VisualWindow::Deactivate()
{
    if (root_)
        ForEachComponent(*root_, [](BaseComponent& component) { component.OnWindowClosed(); });
    SetFocusedIndex(-1);
}

// The size arguments are not used; the tree is only told to update itself.
void VisualWindow::Resize(int, int)
{
    if (!root_)
        return;
    root_->SetNeedUpdate(true, true);
    root_->InvalidateChildren();
}

// The index must lie within the list. A null entry, the gap that ForgetComponent leaves, is not
// eligible.
bool VisualWindow::IsEligible(int index) const
{
    const VisualComponent* component = focusList_[static_cast<size_t>(index)];
    return component && component->IsVisible() && component->IsActive();
}

void VisualWindow::SetFocusedIndex(int index)
{
    if (index == focused_)
        return;
    // A key held across a focus change stops repeating; TabFocusNext puts it back for Tab's own
    // moves.
    heldKey_ = InputEvent();
    if (index < 0 || static_cast<size_t>(index) >= focusList_.size())
        index = -1;
    VisualComponent* previous = focused_ >= 0 ? focusList_[static_cast<size_t>(focused_)] : nullptr;
    if (previous)
        previous->LoseFocus();
    // Changed between the two calls, so focused_ still names the old component during LoseFocus
    // and already names the new one during SetFocus.
    focused_ = index;
    if (focused_ >= 0)
        if (VisualComponent* next = focusList_[static_cast<size_t>(focused_)])
            next->SetFocus();
}

// Null, or a component outside the list, clears the focus. Null is tested separately because it
// would otherwise match a gap in the list. Eligibility is not asked for here, unlike in the Tab
// walk.
void VisualWindow::SetFocusedComponent(BaseComponent* component)
{
    for (size_t i = 0; i < focusList_.size(); ++i)
        if (component && focusList_[i] == component) {
            SetFocusedIndex(static_cast<int>(i));
            return;
        }
    SetFocusedIndex(-1);
}

void VisualWindow::SetFocusedComponentByName(const string& name)
{
    // An empty or unknown name ends as null and so clears the focus.
    BaseComponent* component = root_ && !name.empty() ? root_->FindByName(name) : nullptr;
    SetFocusedComponent(component);
}

void VisualWindow::FocusNext()
{
    const int count = static_cast<int>(focusList_.size());
    if (count == 0)
        return;
    // With no focus the walk begins at entry 0; if nothing is eligible the window stays without
    // one.
    if (focused_ < 0) {
        for (int i = 0; i < count; ++i)
            if (IsEligible(i)) {
                SetFocusedIndex(i);
                return;
            }
        return;
    }
    // Wraps once and stops at the focused entry.
    for (int i = (focused_ + 1) % count; i != focused_; i = (i + 1) % count)
        if (IsEligible(i)) {
            SetFocusedIndex(i);
            return;
        }
}

void VisualWindow::FocusPrev()
{
    const int count = static_cast<int>(focusList_.size());
    if (count == 0)
        return;
    if (focused_ < 0) {
        for (int i = count - 1; i >= 0; --i)
            if (IsEligible(i)) {
                SetFocusedIndex(i);
                return;
            }
        return;
    }
    // Adding count - 1 steps back without going negative: from entry 0 of 3, (0 + 2) % 3 is 2.
    for (int i = (focused_ + count - 1) % count; i != focused_; i = (i + count - 1) % count)
        if (IsEligible(i)) {
            SetFocusedIndex(i);
            return;
        }
}

bool VisualWindow::IsFocusedName(const string& name) const
{
    const BaseComponent* focused = GetFocused();
    return focused && focused->GetName() == name;
}

}  // namespace GUI
