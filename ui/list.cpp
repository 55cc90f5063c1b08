// The list control.
#include "ui/list.h"

namespace xUi {

void eList::Insert(const string& text, int index)
{
    if (index < 0 || index > Count())
        index = Count();
    items_.insert(items_.begin() + index, text);
    if (selected_ >= index)
        ++selected_;
}

void eList::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    items_.erase(items_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
}

void eList::Clear()
{
    items_.clear();
    selected_ = -1;
}

const string& eList::Item(int index) const
{
    // Static, so the returned reference outlives the call.
    static const string none;
    return index >= 0 && index < Count() ? items_[size_t(index)] : none;
}

void eList::Select(int index) { selected_ = index >= 0 && index < Count() ? index : -1; }

}  // namespace xUi
