// The controls' makers and their measures.
#include "ui/controls.h"

namespace xUi {
namespace {

constexpr int kCharWidth = 7;
constexpr int kLineHeight = 14;
// A button's frame about its text.
constexpr int kButtonMargin = 4;

int TextWidth(const string& text) { return int(text.size()) * kCharWidth; }

}  // namespace

void eButton::Click()
{
    if (Parent())
        Parent()->Notify(this, kClicked);
}

eList* List(eDialog* parent, int left, int top, int width, int height)
{
    auto* list = new eList(parent);
    list->Location(left, top);
    list->Size(width, height);
    return list;
}

eDialog* Label(eDialog* control, const string& text)
{
    auto* label = new eDialog(control->Parent());
    label->Caption(text);
    label->Location(control->Left(), control->Top() - kLineHeight);
    label->Size(TextWidth(text), kLineHeight);
    return label;
}

eDialog* Text(eDialog* parent, const string& text, int left, int top)
{
    auto* line = new eDialog(parent);
    line->Caption(text);
    line->Location(left, top);
    line->Size(TextWidth(text), kLineHeight);
    return line;
}

eButton* TextButton(eDialog* parent, const string& text, int left, int top)
{
    auto* button = new eButton(parent);
    button->Caption(text);
    button->Location(left, top);
    button->Size(TextWidth(text) + 2 * kButtonMargin, kLineHeight + 2 * kButtonMargin);
    return button;
}

}  // namespace xUi
