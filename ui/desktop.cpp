// The desktop: its events, its keys and the input queries asked through the
// installed root dialog.
#include "ui/desktop.h"

#include <cstdlib>

#include "base/event.h"
#include "ui/desktop_events.h"
#include "ui/focus.h"
#include "ui/internal/focus_forget.h"
#include "ui/internal/ui_root.h"
#include "ui/input_event.h"
#include "ui/modal_event.h"

namespace xUi {

namespace {

// The topmost binding of the key in the tree, children before their parent.
bool FindBinding(eDialog* dialog, uint32_t key, int* code, eDialog** target)
{
    const auto& children = dialog->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (FindBinding(*child, key, code, target))
            return true;
    return dialog->Bound(key, code, target);
}

constexpr uint32_t kFirstMouseButton = 0x100;
constexpr uint32_t kLastMouseButton = 0x8000;
// The mouse counts as inside the screen this many pixels from each edge.
constexpr int kInsideMargin = 5;

bool MouseButton(uint32_t code) { return code >= kFirstMouseButton && code <= kLastMouseButton; }

// Where a key goes: a mouse button to the dialog under the mouse, a key to
// the one with the keyboard focus.
eDialog* KeyTarget(const xInput::eEvent& event)
{
    return MouseButton(event.code) ? MouseFocus() : KeyboardFocus();
}

// The pointer's place held for the receivers of one mouse event, when the
// desktop handing it out is the input desktop.
class eHeldMouse {
public:
    eHeldMouse(const eDesktop* desktop, const ePoint2Generic<int>& at) : held_(desktop == xInternal::inputRoot)
    {
        if (held_)
            xInternal::eventMouse = {true, at};
    }
    ~eHeldMouse()
    {
        if (held_)
            xInternal::eventMouse.held = false;
    }
    eHeldMouse(const eHeldMouse&) = delete;
    eHeldMouse& operator=(const eHeldMouse&) = delete;

private:
    bool held_;
};

}  // namespace

// Subscribed on the desktop's behalf, so that a desktop that is itself an
// eventable (as test desktops are) has no second such base.
class eDesktop::eListener : public eEventable {
public:
    explicit eListener(eDesktop* desktop) : desktop_(desktop)
    {
        for (uint32_t id : {kEventScreenResized, kEventModalChanged, kEventActivity})
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override { desktop_->OnDesktopEvent(uint32_t(event), event.Data()); }

private:
    eDesktop* desktop_;
};

eDesktop::eDesktop(eDialog* parent) : eDialog(parent) {}

eDesktop::~eDesktop() = default;

void eDesktop::Create()
{
    eDialog::Create();
    Size(Desktop()->Width(), Desktop()->Height());
    if (!listener_)
        listener_ = std::make_unique<eListener>(this);
}

bool eDesktop::PreProcessKeydown(xInput::eEvent&) { return false; }

void eDesktop::OnDesktopEvent(uint32_t id, const void* data)
{
    if (id == kEventScreenResized) {
        const int width = Width(), height = Height();
        Size(Desktop()->Width(), Desktop()->Height());
        if (width != Width() || height != Height())
            ::eEvent(kEventDesktopResized).Send();
    } else if (id == kEventModalChanged && data != nullptr) {
        const auto* change = static_cast<const eModalChanged*>(data);
        if (change->modal && change->dialog != nullptr && change->dialog->Parent() == this)
            BringTop(change->dialog);
    }
}

void eDesktop::OnKeyInput(xInput::eEvent& event)
{
    eDialog* target = KeyTarget(event);
    if ((event.flags & (xInput::kDown | xInput::kDoublePress)) == 0) {
        if ((event.flags & xInput::kUp) != 0 && target != nullptr)
            target->OnKeyUp(event);
        return;
    }
    if (PreProcessKeydown(event))
        return;
    if (target != nullptr && target->OnKeyDown(event))
        return;
    int code = 0;
    eDialog* bound = nullptr;
    if (FindBinding(this, event.code | event.shiftState, &code, &bound))
        bound->SelfNotify(code, this);
}

void eDesktop::OnMouseInput(xInput::eEvent& event)
{
    const ePoint2Generic<int> at = MousePosition();
    const eHeldMouse held(this, at);
    if (eDialog* target = xInternal::MouseFocusAt(at.x, at.y)) {
        target->OnMouse(event);
        // A button's press and release go on as keys.
        if ((event.flags & xInput::kMotion) != 0)
            target->OnMouseMove();
        else if ((event.flags & (xInput::kDown | xInput::kDoublePress)) != 0)
            target->OnKeyDown(event);
        else if ((event.flags & xInput::kUp) != 0)
            target->OnKeyUp(event);
    }
    if ((event.flags & xInput::kMotion) == 0)
        return;
    const ePoint2Generic<int> push{at.x <= 0 ? -std::abs(event.first) : at.x >= Width() - 1 ? std::abs(event.first) : 0,
                                   at.y <= 0 ? -std::abs(event.second)
                                             : at.y >= Height() - 1 ? std::abs(event.second) : 0};
    if (at.x <= 0 || at.y <= 0 || at.x >= Width() - 1 || at.y >= Height() - 1) {
        const eMouseEdge edge(push);
        ::eEvent(kEventMouseAtEdge, &edge).Send();
    } else if (at.x >= kInsideMargin && at.y >= kInsideMargin && at.x < Width() - kInsideMargin &&
               at.y < Height() - kInsideMargin) {
        ::eEvent(kEventMouseInside).Send();
    }
}

void eDesktop::OnScrollInput(xInput::eEvent& event)
{
    if (eDialog* target = MouseFocus())
        target->OnScroll(event.first);
}

uint32_t ShiftState()
{
    const eDesktop* desktop = xInternal::inputRoot;
    return desktop != nullptr ? desktop->ShiftState() : 0;
}

ePoint2Generic<int> MousePosition()
{
    const eDesktop* desktop = xInternal::inputRoot;
    if (desktop == nullptr)
        return {};
    return xInternal::eventMouse.held ? xInternal::eventMouse.at : desktop->MousePosition();
}

void MouseMoved() { xInternal::eventMouse.held = false; }

uint32_t MouseButtons()
{
    const eDesktop* desktop = xInternal::inputRoot;
    return desktop != nullptr ? desktop->MouseButtons() : 0;
}

Vec2 GamepadLeftStickPosition(int pad)
{
    const eDesktop* desktop = xInternal::inputRoot;
    return desktop != nullptr ? desktop->GamepadLeftStickPosition(pad) : Vec2(0, 0);
}

Vec2 GamepadRightStickPosition(int pad)
{
    const eDesktop* desktop = xInternal::inputRoot;
    return desktop != nullptr ? desktop->GamepadRightStickPosition(pad) : Vec2(0, 0);
}

Vec2 GamepadTriggerValues(int pad)
{
    const eDesktop* desktop = xInternal::inputRoot;
    return desktop != nullptr ? desktop->GamepadTriggerValues(pad) : Vec2(0, 0);
}

}  // namespace xUi
