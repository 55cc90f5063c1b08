#pragma once
// A combo box: a list of text lines of which the selected one shows; its
// drop-down is as tall as its lines once sized to them.
//
//     xUi::eCombo* kinds = xUi::Combo(page, 5, 40);
//     kinds->Insert("generic", -1);
//     kinds->SetSize(140, kinds->Height());
//     kinds->AutoSizeItems();
//     kinds->Selected(0);
//     const string& kind = kinds->Item(kinds->Selected());
#include "ui/list.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eCombo : public eList {
public:
    // The height of a line, shown or dropped down.
    static constexpr int kItemHeight = 14;

    explicit eCombo(eDialog* parent = nullptr) : eList(parent) {}

    // The drop-down's height becomes one line for each text (one at least).
    void AutoSizeItems();
    int DropHeight() const { return dropHeight_; }
    void SetSize(int width, int height) { Size(width, height); }
    // -1 or an index outside the list selects none.
    void Selected(int index) { Select(index); }
    using eList::Selected;

private:
    int dropHeight_ = kItemHeight;
};

// A combo of one line's height, 100 wide, at the place in the parent.
UI_API eCombo* Combo(eDialog* parent, int left, int top);

}  // namespace xUi
