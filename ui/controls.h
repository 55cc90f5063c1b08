#pragma once
// The controls a page is made of, placed in pixels: lists, a caption over
// a control, a line of text and a button with a text. Without a display
// the texts are measured at 7 pixels a character and 14 pixels a line.
//
//     xUi::eList* states = xUi::List(page, 5, 25, 140, 98);
//     xUi::Label(states, "states:");
//     xUi::eButton* set = xUi::TextButton(page, "set", states->Left(), states->Bottom() + 5);
#include "base/string.h"
#include "ui/dialog.h"
#include "ui/list.h"
#include "ui/ui_api.h"

namespace xUi {

// A button: a click notifies its parent (eDialog::kClicked).
class UI_API eButton : public eDialog {
public:
    explicit eButton(eDialog* parent) : eDialog(parent) {}
    void Click();
};

UI_API eList* List(eDialog* parent, int left, int top, int width, int height);
// A caption just above the control, in the control's parent.
UI_API eDialog* Label(eDialog* control, const string& text);
UI_API eDialog* Text(eDialog* parent, const string& text, int left, int top);
UI_API eButton* TextButton(eDialog* parent, const string& text, int left, int top);

}  // namespace xUi
