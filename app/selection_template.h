#pragma once
// A selection as a list of links to its items, in the order they were
// picked: an item is added or taken out through Select, which tells
// OnSelect with the item as the subject. Links to items that die read as
// null until the owner prunes them.
//
//     class ePicked : public xSceneControl::eSelection<xEntity::eEntity*, eSoftLink<xEntity::eEntity>> {
//         void OnSelect(bool selected) override { ... Subject() ... }
//     };
//     picked.Select(unit, true);    // true: appended, OnSelect(true)
//     picked.Select(unit, true);    // false: there already
#include <vector>

#include "app/selection_abstract.h"

namespace xSceneControl {

template <class Item, class Link>
class eSelectionTemplate : public std::vector<Link> {
public:
    eSelectionTemplate() = default;
    eSelectionTemplate(const eSelectionTemplate&) = default;
    eSelectionTemplate& operator=(const eSelectionTemplate&) = default;
    virtual ~eSelectionTemplate() = default;

    // The index of the item's link, or −1.
    int Find(Item item) const
    {
        for (size_t i = 0; i < this->size(); ++i)
            if (static_cast<Item>((*this)[i]) == item)
                return int(i);
        return -1;
    }
    bool Selected(Item item) const { return Find(item) >= 0; }

    // Appends an absent item or erases a present one, telling OnSelect;
    // false (and nothing changed) when the item is already as asked.
    bool Select(Item item, bool select)
    {
        const int index = Find(item);
        if (select == (index >= 0))
            return false;
        subject_ = item;
        if (select)
            this->emplace_back(item);
        else
            this->erase(this->begin() + index);
        OnSelect(select);
        subject_ = Item();
        return true;
    }

protected:
    // The item being selected or deselected while OnSelect runs, else
    // none.
    Item Subject() const { return subject_; }
    void Subject(Item item) { subject_ = item; }
    // Nothing in the template.
    virtual void OnSelect(bool selected) { (void)selected; }

    // Takes the links out from the last, telling OnSelect(false) for each.
    void clear()
    {
        while (!this->empty()) {
            subject_ = static_cast<Item>(this->back());
            this->pop_back();
            OnSelect(false);
        }
        subject_ = Item();
    }

private:
    Item subject_ = Item();
};

// The template as a selection a scene control can hold.
template <class Item, class Link>
class eSelection : public eSelectionTemplate<Item, Link>, public eSelectionAbstract {
public:
    void Clear() override { this->clear(); }
    int Size() const override { return int(this->size()); }
};

}  // namespace xSceneControl
