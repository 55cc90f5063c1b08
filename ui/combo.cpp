// The combo box and its maker.
#include "ui/combo.h"

#include <algorithm>

namespace xUi {

void eCombo::AutoSizeItems() { dropHeight_ = std::max(Count(), 1) * kItemHeight; }

eCombo* Combo(eDialog* parent, int left, int top)
{
    auto* combo = new eCombo(parent);
    combo->Location(left, top);
    combo->Size(100, eCombo::kItemHeight);
    return combo;
}

}  // namespace xUi
