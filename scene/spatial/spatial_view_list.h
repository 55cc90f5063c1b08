#pragma once
// The view pyramid's lists of items (the filed items, the changed queue):
// items in the order they came, where taking one out costs the same however
// long the list is, so that a scene of many entities is torn down in time
// proportional to their number. A removed item leaves a hole that the walk
// passes over; the holes are closed up once they outnumber the items.
//
//     eItemList list;
//     list.PushBack(eItem(&skeleton));
//     list.Remove(eItem(&skeleton));              // its first occurrence
//     list.ForEach([](const eItem& item) { ... });   // in order
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"
#include "scene/spatial/spatial_view_item.h"

namespace xSpatial::xView {

class SCENE_API eItemList {
public:
    // Appends the item; an item without a skeleton is no item and is not
    // kept. The same skeleton may be held more than once.
    void PushBack(const eItem& item);
    // Takes out the item's first occurrence, keeping the order of the rest;
    // false when it is absent.
    bool Remove(const eItem& item);
    bool Contains(const eItem& item) const;
    void Clear();
    // How many items are held.
    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // The items in order.
    eItems Items() const;
    // Calls f with each item in order; f must not change the list.
    template <class F>
    void ForEach(F&& f) const
    {
        for (const eItem& slot : slots_)
            if (slot.Skeleton())
                f(slot);
    }
    void Swap(eItemList& other) noexcept;

private:
    // Where a skeleton's occurrences start, and how many there are; a
    // place of the index without a skeleton is free.
    struct eWhere {
        const eSkeleton* skeleton = nullptr;
        size_t first = 0;
        size_t count = 0;
    };
    void Compact();
    // The index: open addressing over a power-of-two table, at most half
    // full, so that filing and taking out allocate nothing per item.
    eWhere* Lookup(const eSkeleton* skeleton);
    const eWhere* Lookup(const eSkeleton* skeleton) const;
    eWhere& Place(const eSkeleton* skeleton, bool& added);
    void Forget(eWhere* where);
    size_t Home(const eSkeleton* skeleton) const;

    std::vector<eItem> slots_;  // a hole holds no skeleton
    std::vector<eWhere> index_;
    size_t skeletons_ = 0;      // the index's skeletons
    size_t size_ = 0;
};

}  // namespace xSpatial::xView
