// The box page.
#include "ui/box.h"

#include "ui/controls.h"

namespace xUi {

void eBox::Create(int left, int top, int width, int height)
{
    Location(left, top);
    Size(width, height);
}

void eBox::StatusBarText(const string& text)
{
    if (statusBar_)
        status_ = text;
}

// Places are worked out once from the current size and status bar, so Create and StatusBarCreate
// come before this.
void eBox::AddButtons(int flags)
{
    // Right to left from the bottom right corner, above the status bar.
    int right = Width() - 5;
    const int top = Height() - StatusBarHeight() - 25;
    const struct {
        int flag;
        const char* text;
        int code;
    } buttons[] = {{kCancelButton, "Cancel", kCancel}, {kOkButton, "OK", kOk}};
    for (const auto& each : buttons) {
        if (!(flags & each.flag))
            continue;
        eButton* button = TextButton(this, each.text, 0, top);
        // The width is known only once the text is set: in a box 200 wide, "Cancel" takes 50 and
        // lands at 145, then "OK" takes 22 and lands at 118.
        button->Location(right - button->Width(), top);
        right = button->Left() - 5;
        Notify(button, this, each.code, kClicked);
    }
}

}  // namespace xUi
