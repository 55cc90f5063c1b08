// The control base: its rectangle, its children and the screen.
#include "ui/dialog.h"

#include <algorithm>

namespace xUi {

eDialog::eDialog(eDialog* parent) : parent_(parent)
{
    if (parent_)
        parent_->children_.push_back(this);
}

eDialog::~eDialog()
{
    // Each child leaves this list as it goes.
    while (!children_.empty())
        delete children_.back();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void eDialog::Notify(eDialog*, int) {}

void eDialog::Location(int left, int top)
{
    left_ = left;
    top_ = top;
}

void eDialog::Size(int width, int height)
{
    width_ = width;
    height_ = height;
}

eDialog* Desktop()
{
    static eDialog* const screen = [] {
        auto* made = new eDialog;
        made->Size(1024, 768);
        return made;
    }();
    return screen;
}

}  // namespace xUi
