// The view pyramid's ordered item lists.
#include "scene/spatial/spatial_view_list.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "base/linear_probing.h"

namespace xSpatial::xView {
namespace {

// Holes are closed up once they outnumber the items, and not for a short
// list: each close-up costs the list's length and is paid for by as many
// removals.
constexpr size_t kShortList = 32;

}  // namespace

size_t eItemList::Home(const eSkeleton* skeleton) const
{
    // Fibonacci hashing of the address, its alignment bits dropped.
    const uint64_t key = (uint64_t(reinterpret_cast<uintptr_t>(skeleton)) >> 4) * 0x9E3779B97F4A7C15ull;
    return size_t(key >> 32) & (index_.size() - 1);
}

eItemList::eWhere* eItemList::Lookup(const eSkeleton* skeleton)
{
    return const_cast<eWhere*>(std::as_const(*this).Lookup(skeleton));
}

const eItemList::eWhere* eItemList::Lookup(const eSkeleton* skeleton) const
{
    if (index_.empty())
        return nullptr;
    for (size_t at = Home(skeleton);; at = (at + 1) & (index_.size() - 1)) {
        if (index_[at].skeleton == skeleton)
            return &index_[at];
        if (!index_[at].skeleton)
            return nullptr;
    }
}

eItemList::eWhere& eItemList::Place(const eSkeleton* skeleton, bool& added)
{
    added = false;
    if (eWhere* where = Lookup(skeleton))
        return *where;
    const auto isFree = [](const eWhere& where) { return where.skeleton == nullptr; };
    if ((skeletons_ + 1) * 2 > index_.size()) {
        std::vector<eWhere> old(std::max<size_t>(16, index_.size() * 2));
        old.swap(index_);
        for (const eWhere& where : old)
            if (where.skeleton)
                index_[ProbingFree(index_, Home(where.skeleton), isFree)] = where;
    }
    const size_t at = ProbingFree(index_, Home(skeleton), isFree);
    index_[at].skeleton = skeleton;
    ++skeletons_;
    added = true;
    return index_[at];
}

void eItemList::Forget(eWhere* where)
{
    ProbingErase(index_, static_cast<size_t>(where - index_.data()),
                 [this](const eWhere& entry) { return Home(entry.skeleton); },
                 [](const eWhere& entry) { return entry.skeleton == nullptr; });
    --skeletons_;
}

void eItemList::PushBack(const eItem& item)
{
    const eSkeleton* skeleton = item.Skeleton();
    if (!skeleton)
        return;
    bool added = false;
    eWhere& where = Place(skeleton, added);
    if (added)
        where = eWhere{skeleton, slots_.size(), 1};
    else
        ++where.count;
    slots_.push_back(item);
    ++size_;
}

bool eItemList::Remove(const eItem& item)
{
    eWhere* found = item.Skeleton() ? Lookup(item.Skeleton()) : nullptr;
    if (!found)
        return false;
    eWhere& where = *found;
    slots_[where.first] = eItem();
    --size_;
    if (--where.count == 0) {
        Forget(found);
    } else {
        // A skeleton held twice: its next occurrence is found by walking on,
        // which only such a list pays for.
        size_t next = where.first + 1;
        while (slots_[next].Skeleton() != item.Skeleton())
            ++next;
        where.first = next;
    }
    if (size_ == 0)
        slots_.clear();
    else if (slots_.size() >= kShortList && slots_.size() - size_ > size_)
        Compact();
    return true;
}

bool eItemList::Contains(const eItem& item) const { return item.Skeleton() && Lookup(item.Skeleton()); }

void eItemList::Clear()
{
    slots_.clear();
    // A small index is kept for the next fill (the pyramid's spare list is
    // cleared every frame); a large one is given back.
    if (index_.size() <= kShortList)
        std::fill(index_.begin(), index_.end(), eWhere());
    else
        std::vector<eWhere>().swap(index_);
    skeletons_ = 0;
    size_ = 0;
}

eItems eItemList::Items() const
{
    eItems items;
    items.reserve(size_);
    ForEach([&](const eItem& item) { items.push_back(item); });
    return items;
}

void eItemList::Swap(eItemList& other) noexcept
{
    slots_.swap(other.slots_);
    index_.swap(other.index_);
    std::swap(skeletons_, other.skeletons_);
    std::swap(size_, other.size_);
}

void eItemList::Compact()
{
    for (eWhere& where : index_)
        where.first = slots_.size();
    size_t kept = 0;
    for (const eItem& slot : slots_) {
        if (!slot.Skeleton())
            continue;
        eWhere& where = *Lookup(slot.Skeleton());
        if (where.first == slots_.size())
            where.first = kept;
        slots_[kept++] = slot;
    }
    assert(kept == size_);
    slots_.resize(kept);
}

}  // namespace xSpatial::xView
