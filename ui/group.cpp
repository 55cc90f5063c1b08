// Group boxes.
#include "ui/group.h"

namespace xUi {

void eGroup::OnNotify(eNotifyInfo& info)
{
    // Passing info.sender rather than this keeps the original child as sender through nested
    // groups; without a parent it ends here.
    if (Parent() != nullptr)
        Parent()->Notify(info.sender, info.code);
}

eGroup* Group(eDialog* parent, const string& caption)
{
    auto* group = new eGroup(parent);
    group->Caption(caption);
    group->Create();
    return group;
}

}  // namespace xUi
