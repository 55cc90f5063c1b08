#pragma once
// The input box: a prompt and a line of text to edit, confirmed by the
// user. The confirmation tells the box's parent kConfirmed, and the parent
// reads the text then (it may close the box on it).
//
//     xUi::eInputBox* box = xUi::InputBox(bar, "Scale times of whole path", "1");
//     bar->Notify(box, bar, kScaleConfirmed, xUi::eInputBox::kConfirmed);
//     ...                                  // the user edits, then confirms:
//     box->Text("2");
//     box->Confirm();                      // bar->OnNotify: kScaleConfirmed
#include "base/string.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eInputBox : public eDialog {
public:
    // What the box tells its parent when the text is confirmed.
    static constexpr int kConfirmed = 260;

    explicit eInputBox(eDialog* parent) : eDialog(parent) {}

    const string& Prompt() const { return Caption(); }
    void Prompt(const string& prompt) { Caption(prompt); }
    const string& Text() const { return text_; }
    void Text(const string& text) { text_ = text; }
    // Tells the parent kConfirmed; nothing of the box is used after that,
    // so the parent may close it meanwhile.
    void Confirm();

private:
    string text_;
};

// A created box of the prompt and initial text, a child of the parent (which
// owns it), centred in it.
UI_API eInputBox* InputBox(eDialog* parent, const string& prompt, const string& text);

}  // namespace xUi
