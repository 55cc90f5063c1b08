/*
 * Walks the mounted items whose names begin with a resolved prefix and end with a mask.
 * Construction and Next() move the position in the ordered item map, and Find() settles it on a
 * match or ends the walk.
 */
#include "io/repository.h"

namespace xIo::xRepository {

eSelect::eSelect(const eName<eResourceNameTag>& folder, const eName<eResourceNameTag>& mask)
    : prefix_(folder.empty() ? string() : string(xRepository::Name(folder))), mask_(mask)
{
    if (LazyMount())
        Mount(eName<eFileNameTag>(GetItem(File(folder), eItemFolder)),
              eName<eResourceNameTag>(GetItem(prefix_, eItemFolder)), 0);
    position_ = Items().lower_bound(eName<eResourceNameTag>(prefix_));
    Find();
    empty_ = !valid_;
}

void eSelect::Next()
{
    if (!valid_)
        return;
    // The step starts from the current item, so Unmount() calls Next() before it erases that item.
    ++position_;
    Find();
}

void eSelect::Find()
{
    for (auto end = Items().end(); position_ != end; ++position_) {
        const string& name = position_->first;
        if (name.compare(0, prefix_.size(), prefix_) != 0)
            break;
        // With mask "a.txt", "b/a.txt" matches but "a.txt" itself does not.
        if (mask_.empty() || (name.size() > mask_.size() && name.ends_with(mask_))) {
            valid_ = true;
            name_ = position_->first;
            return;
        }
    }
    valid_ = false;
    name_ = eName<eResourceNameTag>();
}

}  // namespace xIo::xRepository
