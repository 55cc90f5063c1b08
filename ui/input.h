#pragma once
// A line of text to edit, headless: its text, the selected range of it,
// and its options word. A new text tells the parent kChanged; Enter, as
// the Enter key does, tells it kEntered.
//
//     auto* search = new xUi::eInput(page);
//     page->Notify(search, page, kSearch, xUi::eInput::kEntered);
//     search->Text("gate");        // the page hears kChanged
//     search->Select(0, -1);       // all of it selected
#include <cstdint>

#include "base/string.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eInput : public eDialog {
public:
    // What it tells its parent.
    enum : int { kEntered = 260, kChanged = 264, kEditEnded = 265 };

    explicit eInput(eDialog* parent) : eDialog(parent) {}

    const string& Text() const { return Caption(); }
    // The text, the caret after it; the parent hears kChanged when it
    // differs.
    void Text(const string& text);
    // The text without telling anyone.
    void TextQuiet(const string& text);
    // The range [from, to) selected, clamped to the text; -1 stands for
    // its end.
    void Select(int from, int to);
    int SelectionFrom() const { return from_; }
    int SelectionTo() const { return to_; }
    // The parent hears kEntered.
    void Enter();
    // The editing ends (the focus left): the parent hears kEditEnded.
    void EndEdit();

    uint32_t Options() const { return options_; }
    void Options(uint32_t bits) { options_ = bits; }

private:
    void Tell(int code);

    int from_ = 0;
    int to_ = 0;
    uint32_t options_ = 0;
};

}  // namespace xUi
