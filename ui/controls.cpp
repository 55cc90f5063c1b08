// The controls' makers and their measures.
#include "ui/controls.h"

#include "ui/hint.h"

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
    // A button without a parent has nobody to tell, and its click does nothing.
    if (Parent())
        Parent()->Notify(this, kClicked);
}

void eButton::GetHint(xHint::eInfo* info)
{
    if (info && !hint_.empty())
        info->text = hint_;
}

eList* List(eDialog* parent, int left, int top, int width, int height)
{
    auto* list = new eList(parent);
    list->Location(left, top);
    list->Size(width, height);
    return list;
}

// The caption becomes a sibling of the control, not its child, and takes its place from the
// control's position at this moment; locate the control first.
eDialog* Label(eDialog* control, const string& text)
{
    auto* label = new eDialog(control->Parent());
    label->Caption(text);
    label->Location(control->Left(), control->Top() - kLineHeight);
    label->Size(TextWidth(text), kLineHeight);
    return label;
}

void eText::Text(const string& text)
{
    // The caption has to change before the sizing, because ContentSize measures the caption. A
    // fixed measure is passed back as it stands: with only the width following the text, a height
    // of 20 stays 20.
    Caption(text);
    if (autoWidth_ || autoHeight_)
        AutoSize(autoWidth_ ? kFromContent : Width(), autoHeight_ ? kFromContent : Height());
}

void eText::AutoSize(int width, int height)
{
    // The flags outlast this call, so that a later Text knows which measures to take again from
    // the content.
    autoWidth_ = width == kFromContent;
    autoHeight_ = height == kFromContent;
    Size(width, height);
}

void eText::ContentSize(int* width, int* height) const
{
    *width = TextWidth(Caption());
    *height = kLineHeight;
}

// Counts a redraw even when the value is unchanged, and stores the value without limiting it to 0
// to 1.
void eProgress::Value(float value)
{
    value_ = value;
    ++redraws_;
}

eText* Text(eDialog* parent, const string& text, int left, int top)
{
    auto* line = new eText(parent);
    line->Caption(text);
    // Both measures follow the content from here on: "ready" gives 35 by 14, and a longer text set
    // later widens the line.
    line->AutoSize(eDialog::kFromContent, eDialog::kFromContent);
    line->Location(left, top);
    return line;
}

eProgress* Progress(eDialog* parent, bool picture, uint32_t colour, int width, int height, int left, int top)
{
    auto* bar = new eProgress(parent, picture, colour);
    bar->Size(width, height);
    bar->Location(left, top);
    return bar;
}

ePicture* Picture(eDialog* parent, const string& sprite, int left, int top)
{
    auto* picture = new ePicture(parent);
    picture->Sprite(sprite);
    picture->Location(left, top);
    return picture;
}

eButton* TextButton(eDialog* parent, const string& text, int left, int top)
{
    auto* button = new eButton(parent);
    button->Caption(text);
    button->Location(left, top);
    // The margin counts on both sides of the text, so "set" makes a button 3 * 7 + 8 = 29 wide and
    // 22 high.
    button->Size(TextWidth(text) + 2 * kButtonMargin, kLineHeight + 2 * kButtonMargin);
    return button;
}

}  // namespace xUi
