// The view pyramid's ordered item lists.
#include "scene/spatial/spatial_view_list.h"

#include <cassert>
#include <utility>

namespace xSpatial::xView {
namespace {

// Holes are closed up once they outnumber the items, and not for a short
// list: each close-up costs the list's length and is paid for by as many
// removals.
constexpr size_t kShortList = 32;

}  // namespace

void eItemList::PushBack(const eItem& item)
{
    const eSkeleton* skeleton = item.Skeleton();
    if (!skeleton)
        return;
    const auto [found, added] = where_.try_emplace(skeleton, eWhere{slots_.size(), 1});
    if (!added)
        ++found->second.count;
    slots_.push_back(item);
    ++size_;
}

bool eItemList::Remove(const eItem& item)
{
    const auto found = where_.find(item.Skeleton());
    if (found == where_.end())
        return false;
    eWhere& where = found->second;
    slots_[where.first] = eItem();
    --size_;
    if (--where.count == 0) {
        where_.erase(found);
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

void eItemList::Clear()
{
    slots_.clear();
    where_.clear();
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
    where_.swap(other.where_);
    std::swap(size_, other.size_);
}

void eItemList::Compact()
{
    for (auto& [skeleton, where] : where_)
        where.first = slots_.size();
    size_t kept = 0;
    for (const eItem& slot : slots_) {
        if (!slot.Skeleton())
            continue;
        eWhere& where = where_.find(slot.Skeleton())->second;
        if (where.first == slots_.size())
            where.first = kept;
        slots_[kept++] = slot;
    }
    assert(kept == size_);
    slots_.resize(kept);
}

}  // namespace xSpatial::xView
