// The visual window's input routing: keys with auto-repeat, hover, press,
// click, double click, drag and the wheel.
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {
namespace {

// Routes events to a window's components: keys go through the visual root, the wheel goes to the
// hovered component, and other mouse events drive a small state machine. Its state is the hovered,
// pressed and dragged components and the drag candidate. Hover is updated first, so a press or
// click is judged by the component now under the pointer. A click needs press and release on the
// same component. Update repeats a held key and must be called regularly. Components are held by
// plain pointer, so ForgetComponent must run before one is destroyed.
bool IsLeft(const InputEvent& event) { return (event.code & InputEvent::kLeftButton) != 0; }

}  // namespace

int VisualWindow::ProcessInput(const InputEvent& event)
{
    // An ignored kind changes no state here and is answered with 1.
    if ((ignoredKinds_ & event.kind) != 0)
        return 1;
    if (event.IsKey())
        return ProcessKey(event);
    if (event.kind == InputEvent::kWheel)
        return hovered_ ? hovered_->ProcessMouseWheel(event) : 0;
    return ProcessMouse(event);
}

int VisualWindow::ProcessKey(const InputEvent& event)
{
    repeatTimer_ = 0.0f;
    if (!event.Has(InputEvent::kPressed) && !event.Has(InputEvent::kDoubleClick)) {
        // A key release ends the repeat, even if it belongs to a key other than the held one.
        heldKey_ = InputEvent();
        return visualRoot_ ? visualRoot_->DispatchKey(event) : 0;
    }
    // Stored before the Tab move, because TabFocusNext saves this value and restores it after the
    // focus change has cleared it.
    heldKey_ = event;
    heldKey_.flags |= InputEvent::kRepeat;
    // Tab moves the focus first and is then dispatched like other keys, so the components see it
    // with the new focus in place.
    if (!tabDisabled_ && event.Key() == InputEvent::kTabKey)
        TabFocusNext();
    return visualRoot_ ? visualRoot_->DispatchKey(event) : 0;
}

int VisualWindow::ProcessMouse(const InputEvent& event)
{
    int answer = 0;
    // A double click event skips the hover update and relies on the hovered_ of the event before
    // it.
    if (!event.Has(InputEvent::kDoubleClick)) {
        VisualComponent* newHover = nullptr;
        // A drag begins at a move, once a left press has made the hovered component the candidate.
        // The same event then goes on into the drag branch below.
        if (event.Has(InputEvent::kMoved) && dragCandidate_ && dragCandidate_ == hovered_ && dragCandidate_->CanDrag()) {
            dragged_ = dragCandidate_;
            dragged_->BeginDrag(event);
        }
        if (dragged_) {
            if (event.Has(InputEvent::kReleased) && IsLeft(event)) {
                // The drop is offered while dragged_ is still set; EndDrag follows, and only then
                // are the pointers cleared.
                if (visualRoot_)
                    visualRoot_->DropCheck(event);
                dragged_->EndDrag(event);
                dragged_ = nullptr;
                dragCandidate_ = nullptr;
            } else if (event.Has(InputEvent::kMoved)) {
                dragged_->ProcessDrag(event);
            }
            // newHover stays null during a drag, so hovered_ becomes null with the first drag
            // event, and the release that ends the drag cannot match pressed_ and count as a
            // click.
            answer = 2;
        } else if (visualRoot_) {
            answer = visualRoot_->DispatchMouse(event, newHover);
        }
        if (newHover != hovered_) {
            if (hovered_ && CanReportHover(hovered_)) {
                IWindowAction::OnMouseExit(hovered_);
                hovered_->MouseExit(event);
            }
            if (newHover && CanReportHover(newHover)) {
                IWindowAction::OnMouseEnter(newHover);
                newHover->MouseEnter(event);
            }
            hovered_ = newHover;
        }
        // The pressed component gets its release wherever the pointer is. pressed_ stays set, so a
        // double click event that follows can still match it.
        if (event.Has(InputEvent::kReleased) && pressed_)
            pressed_->Release(event);
    }
    const bool ends = event.Has(InputEvent::kReleased) || event.Has(InputEvent::kDoubleClick);
    // In the run press, release, double click, release, the first release clicks and the double
    // click sets doubleClickPending_. The last release then falls to the else branch, which clears
    // the flag without a second click.
    if (ends && !doubleClickPending_ && pressed_ && pressed_ == hovered_) {
        VisualComponent* target = hovered_;
        if (event.Has(InputEvent::kReleased) && IsLeft(event))
            dragCandidate_ = nullptr;
        if (event.Has(InputEvent::kDoubleClick)) {
            IWindowAction::OnDoubleClick(target);
            doubleClickPending_ = true;
            answer = target->ProcessMouseDblClick(event);
        } else {
            IWindowAction::OnClick(target);
            answer = target->ProcessMouseClick(event);
        }
        // Focus moves after the handler has run; a target outside the focus list clears the focus
        // instead.
        SetFocusedComponent(target);
    } else {
        if (event.Has(InputEvent::kPressed)) {
            pressed_ = hovered_;
            if (IsLeft(event))
                dragCandidate_ = hovered_;
        }
        doubleClickPending_ = false;
    }
    return answer;
}

void VisualWindow::TabFocusNext()
{
    // A focus change forgets the held key, but Tab's own move keeps it, so
    // that a held Tab goes on moving the focus.
    const InputEvent held = heldKey_;
    FocusNext();
    heldKey_ = held;
}

// With kPressedHoverOnly set in the ignored kinds, only the pressed component is told of enter and
// exit. hovered_ itself changes either way.
bool VisualWindow::CanReportHover(const VisualComponent* component) const
{
    return (ignoredKinds_ & kPressedHoverOnly) == 0 || component == pressed_;
}

void VisualWindow::Update(float dt)
{
    if (root_)
        root_->Update(dt);
    if (!heldKey_.IsKey())
        return;
    repeatTimer_ += dt;
    // With a delay of 0.5 and an interval of 0.1, a timer at 0.52 sends one repeat and drops to
    // 0.42, so the next comes after a further 0.08 or so. One call sends at most one repeat.
    if (repeatTimer_ > repeatDelay_) {
        if (!tabDisabled_ && heldKey_.Key() == InputEvent::kTabKey)
            TabFocusNext();
        if (visualRoot_)
            visualRoot_->DispatchKey(heldKey_);
        repeatTimer_ -= repeatInterval_;
    }
}

// Forgets the press and the drag without calling the components, unlike ResetMouseState, and keeps
// hovered_.
void VisualWindow::ClearPress()
{
    pressed_ = nullptr;
    dragged_ = nullptr;
    dragCandidate_ = nullptr;
}

// Ends drag, hover and press with a blank event. The pointers are cleared after the callbacks,
// which therefore still find the old state.
void VisualWindow::ResetMouseState()
{
    const InputEvent none;
    if (dragged_)
        dragged_->EndDrag(none);
    if (hovered_) {
        IWindowAction::OnMouseExit(hovered_);
        hovered_->MouseExit(none);
    }
    if (pressed_)
        pressed_->Release(none);
    hovered_ = nullptr;
    pressed_ = nullptr;
    dragged_ = nullptr;
    dragCandidate_ = nullptr;
}

// Must run while the component is alive, since it may still get EndDrag, MouseExit and Release
// here.
void VisualWindow::ForgetComponent(BaseComponent* component)
{
    if (component == nullptr)
        return;
    const InputEvent none;
    if (dragged_ == component) {
        dragged_->EndDrag(none);
        dragged_ = nullptr;
    }
    if (hovered_ == component) {
        IWindowAction::OnMouseExit(hovered_);
        hovered_->MouseExit(none);
        hovered_ = nullptr;
    }
    if (pressed_ == component) {
        pressed_->Release(none);
        pressed_ = nullptr;
    }
    if (dragCandidate_ == component)
        dragCandidate_ = nullptr;
    // The focus list keeps its order: the entry becomes a gap the Tab walk skips.
    for (size_t i = 0; i < focusList_.size(); ++i)
        if (focusList_[i] == component) {
            focusList_[i] = nullptr;
            // The focus is dropped without a LoseFocus call. Because the gap keeps its place, the
            // indices of the other entries stay valid.
            if (focused_ == static_cast<int>(i))
                focused_ = -1;
        }
}

}  // namespace GUI
