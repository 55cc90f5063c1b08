#pragma once
// Context menus of reflected objects. An editor asks the object under the
// cursor for its entries (eContextMenuGetItems) and then runs the chosen
// one (eContextMenuCommand); both requests are addressed by path, and the
// server that recognises the place as its own answers them:
//
//     void eUnit::RIX_Handle()
//     {
//         ...
//         if (xRix::xMenu::Path().Empty()) {
//             switch (xRix::eContext::TakeRequestKind()) {
//             case 1: xRix::xMenu::AddItem("Heal", "H"); break;
//             case 2: if (xRix::xMenu::CommandIndex() == 0) Heal(); xRix::xMenu::SetRefresh(); break;
//             }
//         }
//     }
#include <climits>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/name.h"
#include "rix/request.h"
#include "rix/rix_api.h"

namespace xRix {

struct eMenuEntry {
    string text;
    string key;  // the name of the shortcut key; empty for none
};
using eMenuEntries = std::vector<eMenuEntry>;

namespace xRequest {

constexpr uint32_t eKindMenuCommand = 0x410C;
constexpr uint32_t eKindMenuItems = 0x411B;

// Collects the entries of the menu opened at the target.
class RIX_API eContextMenuGetItems : public eRequestSingle {
public:
    explicit eContextMenuGetItems(const eName& target) : eRequestSingle(eKindMenuItems, target) {}
    eMenuEntries items;
};

// Runs the entry of that index, counting in the order they were added.
class RIX_API eContextMenuCommand : public eRequestSingle {
public:
    eContextMenuCommand(const eName& target, int32_t index) : eRequestSingle(eKindMenuCommand, target), index(index)
    {
    }
    bool refresh = false;  // the command changed what the editor shows
    int32_t index;
};

}  // namespace xRequest

namespace xMenu {

// Appends the entry, only while the current request collects menu entries.
RIX_API void AddItem(const string& text, const string& key);
// The place of the menu relative to the server whose handler runs: the
// target less the current path, when the current request is a menu request
// and the current path leads towards its target; otherwise empty.
RIX_API eName Path();

// The chosen entry's index; INT_MAX for any request but a menu command.
inline int32_t CommandIndex()
{
    const eContext* c = eContext::current;
    if (!c || !c->request || c->request->Kind() != xRequest::eKindMenuCommand)
        return INT_MAX;
    return static_cast<const xRequest::eContextMenuCommand*>(c->request)->index;
}

// Tells the editor to show the object again after a menu command.
inline void SetRefresh()
{
    const eContext* c = eContext::current;
    if (c && c->request && c->request->Kind() == xRequest::eKindMenuCommand)
        static_cast<xRequest::eContextMenuCommand*>(c->request)->refresh = true;
}

}  // namespace xMenu

}  // namespace xRix
