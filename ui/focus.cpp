// The capture, the keyboard focus and the dialog under the mouse.
#include "ui/focus.h"

#include "ui/desktop.h"
#include "ui/desktop_events.h"
#include "ui/dialog.h"
#include "ui/internal/focus_forget.h"
#include "ui/internal/ui_root.h"

namespace xUi {

namespace {

eDialog* capture = nullptr;
eDialog* keyboardFocus = nullptr;

// The last hit test: the routing of one mouse event asks for the dialog
// under the same point several times, and the answer holds while the root
// and the tree stay as they were.
struct eLastHit {
    const eDialog* root = nullptr;
    int x = 0;
    int y = 0;
    uint64_t layout = 0;
    eDialog* found = nullptr;
};
eLastHit lastHit;

bool TakesMouse(const eDialog& dialog)
{
    return dialog.Flag(eDialog::kVisible | eDialog::kEnabled) && !dialog.Flag(eDialog::kPassive);
}

// The topmost dialog under the point (in the dialog's parent's pixels).
eDialog* Under(eDialog* dialog, int x, int y)
{
    const int inX = x - dialog->Left();
    const int inY = y - dialog->Top();
    const auto& children = dialog->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        eDialog& c = **child;
        if (TakesMouse(c) && inX >= c.Left() && inX < c.Right() && inY >= c.Top() && inY < c.Bottom())
            return Under(&c, inX, inY);
    }
    return dialog;
}

// The hit test made anew and kept; apart, so that the answer kept is given
// without the test's preparations.
[[gnu::noinline]] eDialog* HitTest(eDialog* root, int x, int y)
{
    lastHit = {root, x, y, xInternal::LayoutChanges(), Under(root, x + root->Left(), y + root->Top())};
    return lastHit.found;
}

}  // namespace

void SetCapture(eDialog* dialog) { capture = dialog; }

void ResetCapture(eDialog* dialog)
{
    if (capture == dialog)
        capture = nullptr;
}

eDialog* Capture() { return capture; }

void SetKeyboardFocus(eDialog* dialog)
{
    if (dialog != nullptr) {
        keyboardFocus = dialog;
        return;
    }
    keyboardFocus = nullptr;
    eFocusOffer offer;
    ::eEvent(kEventFocusReset, &offer).Send();
    keyboardFocus = offer.dialog;
}

eDialog* KeyboardFocus() { return keyboardFocus; }

eDialog* MouseFocus()
{
    if (capture != nullptr)
        return capture;
    // While a mouse event is handed out its point is held: no need to ask.
    const ePoint2Generic<int> at = xInternal::eventMouse.held ? xInternal::eventMouse.at : MousePosition();
    return xInternal::MouseFocusAt(at.x, at.y);
}

namespace xInternal {

void ForgetFocus(const eDialog* dialog)
{
    if (capture == dialog)
        capture = nullptr;
    if (keyboardFocus == dialog)
        keyboardFocus = nullptr;
}

eDialog* MouseFocusAt(int x, int y)
{
    if (capture != nullptr)
        return capture;
    eDialog* root = xInternal::root;
    if (root == nullptr)
        return nullptr;
    if (lastHit.layout == LayoutChanges() && lastHit.root == root && lastHit.x == x && lastHit.y == y)
        return lastHit.found;
    return HitTest(root, x, y);
}

}  // namespace xInternal

}  // namespace xUi
