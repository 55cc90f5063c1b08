// The desktop: its events, its keys and the input queries asked through the
// installed root dialog.
#include "ui/desktop.h"

#include "base/event.h"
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
        Size(Desktop()->Width(), Desktop()->Height());
    } else if (id == kEventModalChanged && data != nullptr) {
        const auto* change = static_cast<const eModalChanged*>(data);
        if (change->modal && change->dialog != nullptr && change->dialog->Parent() == this)
            BringTop(change->dialog);
    }
}

void eDesktop::OnKeyInput(xInput::eEvent& event)
{
    if ((event.flags & (xInput::kDown | xInput::kDoublePress)) == 0)
        return;
    if (PreProcessKeydown(event))
        return;
    int code = 0;
    eDialog* target = nullptr;
    if (FindBinding(this, event.code | event.shiftState, &code, &target))
        target->SelfNotify(code, this);
}

void eDesktop::OnMouseInput(xInput::eEvent&) {}

void eDesktop::OnScrollInput(xInput::eEvent&) {}

uint32_t ShiftState()
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->ShiftState() : 0;
}

ePoint2Generic<int> MousePosition()
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->MousePosition() : ePoint2Generic<int>{};
}

uint32_t MouseButtons()
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->MouseButtons() : 0;
}

Vec2 GamepadLeftStickPosition(int pad)
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->GamepadLeftStickPosition(pad) : Vec2(0, 0);
}

Vec2 GamepadRightStickPosition(int pad)
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->GamepadRightStickPosition(pad) : Vec2(0, 0);
}

Vec2 GamepadTriggerValues(int pad)
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->GamepadTriggerValues(pad) : Vec2(0, 0);
}

}  // namespace xUi
