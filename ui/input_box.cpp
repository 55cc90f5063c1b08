// The input box.
#include "ui/input_box.h"

namespace xUi {

void eInputBox::Confirm()
{
    // Without a parent the confirmation goes unheard.
    if (eDialog* parent = Parent())
        parent->Notify(this, kConfirmed);
}

eInputBox* InputBox(eDialog* parent, const string& prompt, const string& text)
{
    auto* box = new eInputBox(parent);
    box->Create();
    box->Prompt(prompt);
    // Only stores the string, so setting the initial text sends the parent no kConfirmed.
    box->Text(text);
    box->Location(eDialog::kCentred, eDialog::kCentred);
    return box;
}

}  // namespace xUi
