/*
 * Walks the localised items whose keys begin with a lower-cased prefix: the constructor jumps to
 * the first candidate in the ordered table, and both it and Next finish in Check, which ends the
 * walk.
 */
#include "loombase/text_local.h"

#include "loombase/internal/text_key.h"

namespace xText::xLocal {

eSelect::eSelect(const string& prefix) : prefix_(xInternal::LowerKey(prefix.c_str()))
{
    position_ = eItems::Get().Items().lower_bound(prefix_);
    Check();
}

void eSelect::Next()
{
    if (!valid_)
        return;
    ++position_;
    Check();
}

void eSelect::Check()
{
    const auto& items = eItems::Get().Items();
    valid_ = position_ != items.end() && position_->first.compare(0, prefix_.size(), prefix_) == 0;
    if (!valid_)
        position_ = items.end();
}

}  // namespace xText::xLocal
