#pragma once
// A list of text lines, one of which may be selected.
//
//     list->Insert("idle", 0);              // at the top
//     if (list->Selected() >= 0) use(list->Item(list->Selected()));
#include <vector>

#include "base/string.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eList : public eDialog {
public:
    explicit eList(eDialog* parent = nullptr) : eDialog(parent) {}

    // Before the line of the index; at the end for an index past the last
    // or a negative one. The selection stays on its line.
    void Insert(const string& text, int index = -1);
    // Nothing for an index outside the list; the selection goes with its line.
    void Remove(int index);
    void Clear();
    int Count() const { return int(items_.size()); }
    // The line; the shared empty text outside the list.
    const string& Item(int index) const;
    // The selected line's index, -1 for none.
    int Selected() const { return selected_; }
    // -1 or an index outside the list selects none.
    void Select(int index);

private:
    std::vector<string> items_;
    int selected_ = -1;
};

}  // namespace xUi
