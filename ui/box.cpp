// The box page.
#include "ui/box.h"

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

}  // namespace xUi
