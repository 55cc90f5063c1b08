// The editor's menu on a helper: delete the extender it was opened on,
// create one of the kinds not attached yet.
#include <vector>

#include "base/format.h"
#include "rix/menu.h"
#include "scene/helper/helper_helper.h"

namespace xHelper {

// Serves both the building of the menu and the choice from it. The choice arrives as a bare index,
// so both passes must derive the same items in the same order from the helper's state.
void eHelper::HandleMenu()
{
    const xRix::eContext* c = xRix::eContext::current;
    if (!c || !c->request || !(c->request->Kind() & xRix::xRequest::eMenu))
        return;
    const xRix::eName path = xRix::xMenu::Path();
    // Only the helper itself or a name directly below it gets this menu.
    if (path.Size() > 1)
        return;
    // Negative means that no extender was pointed at, and then there is no "Delete" item.
    const int attached = path.Empty() ? -1 : E_Find(path[0].name.c_str());
    std::vector<const eExtender::eStaticInfo*> creatable;
    for (const auto& record : eExtender::IR_Infos()) {
        const auto& info = static_cast<const eExtender::eStaticInfo&>(record);
        // A null RIX_Name counts as empty, and so matches kinds registered without a helper class.
        if (!info.hidden && !E_Get(info.id) && string(info.helperClass) == (RIX_Name() ? RIX_Name() : ""))
            creatable.push_back(&info);
    }
    switch (xRix::eContext::TakeRequestKind()) {
    case 1:
        if (attached >= 0) {
            xRix::xMenu::AddItem(format("Delete '%1%'") % E_Get(attached)->E_Name(), "");
            if (!creatable.empty())
                xRix::xMenu::AddItem("", "");
        }
        for (const eExtender::eStaticInfo* info : creatable)
            xRix::xMenu::AddItem(format("Create '%1%'") % info->name, "");
        break;
    case 2: {
        int index = xRix::xMenu::CommandIndex();
        if (attached >= 0) {
            if (index == 0) {
                E_Delete(attached);
                xRix::xMenu::SetRefresh();
                return;
            }
            // Past "Delete" and the separator.
            index -= 2;
        }
        // With "Delete", a separator and two kinds, index 3 becomes 1, the second kind. The
        // separator's index 1 becomes -1 and is turned away here.
        if (index < 0 || size_t(index) >= creatable.size())
            return;
        eExtender* made = eExtender::E_Create(creatable[size_t(index)]->name);
        if (!made)
            return;
        E_OnAdd(made);
        E_Add(made);
        xRix::xMenu::SetRefresh();
        break;
    }
    default:
        break;
    }
}

}  // namespace xHelper
