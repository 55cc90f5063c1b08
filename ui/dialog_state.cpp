// The dialog-state table, its classes and the window state.
#include "ui/dialog_state.h"

#include <algorithm>

#include "base/intrusive_registrator_head.h"
#include "base/text.h"
#include "rix/serve_param.h"
#include "ui/dialog.h"

INTRUSIVE_REGISTRY(UI_API, xUi::eDialogStateClass, xUi::eDialogState);

namespace xUi {
namespace {

// Keeps a restored window reachable on the desktop.
constexpr int kEdge = 15;

using eTable = std::map<eDialogState::eId, std::unique_ptr<eDialogState>>;

eTable& Table()
{
    // Built on the first call, so a state asked for while other files' statics are still being set
    // up finds a constructed table.
    static eTable table;
    return table;
}

const eDialogStateClass windowClass("window", []() -> eDialogState* { return new eWindowState; });

}  // namespace

void eDialogState::AfterLoad(const eId&) {}
void eDialogState::BeforeStore(const eId&) {}

eWindowState::eWindowState() : location{eDialog::kCentred, eDialog::kCentred} {}

void eWindowState::RIX_Handle()
{
    fresh_ = false;
    eDialogState::RIX_Handle();
    xRix::Param("location", location);
    xRix::Param("size", size);
    xRix::Param("opened", opened);
}

void eWindowState::BeforeStore(const eId& id)
{
    // The id "window.options" looks for a dialog named "options"; the flag is worked out here,
    // just before storing, and Store leaves it alone.
    opened = Desktop()->GetDialog(WindowName(id).c_str()) != nullptr;
}

void eWindowState::Store(eDialog* dialog)
{
    // From here on Restore applies the size and the items too, not just the place.
    fresh_ = false;
    location = {dialog->Left(), dialog->Top()};
    size = {dialog->Width(), dialog->Height()};
    StoreItems(dialog);
}

void eWindowState::Restore(eDialog* dialog)
{
    ePoint2Generic<int> at = location;
    // The limit is skipped only when both coordinates are centring marks. On a desktop 1024 wide,
    // a stored x of 1500 becomes 1009; the member itself keeps 1500, so a wider desktop later gets
    // the full value.
    if (at.x != eDialog::kCentred || at.y != eDialog::kCentred) {
        at.x = std::min(at.x, Desktop()->Width() - kEdge);
        at.y = std::min(at.y, Desktop()->Height() - kEdge);
    }
    if (at.x != dialog->Left() || at.y != dialog->Top())
        dialog->Location(at.x, at.y);
    if (fresh_)
        return;
    // One nonzero side is enough to count as a stored size.
    if ((size.x != 0 || size.y != 0) && (size.x != dialog->Width() || size.y != dialog->Height()))
        dialog->Size(size.x, size.y);
    RestoreItems(dialog);
}

void eWindowState::StoreItems(eDialog*) {}
void eWindowState::RestoreItems(eDialog*) {}

string eWindowState::WindowName(const eId& id)
{
    const size_t dot = id.find('.');
    if (dot == string::npos)
        return id;
    return id.substr(dot + 1);
}

eDialogState* GetDialogState(const eDialogState::eId& id)
{
    eTable& table = Table();
    if (const auto found = table.find(id); found != table.end())
        return found->second.get();
    // Without a dot, find gives npos and substr takes the whole id, so "window" is its own class
    // part.
    const string kind = id.substr(0, id.find('.'));
    for (const eDialogStateClass& record : eDialogStateClass::Instances()) {
        if (record.key == nullptr || !EqualNoCase(record.key, kind))
            continue;
        eDialogState* made = record.creator();
        if (made == nullptr)
            return nullptr;
        // The entry is added only once there is a state to own, so a failed creator leaves no null
        // entry for later lookups to return.
        table[id].reset(made);
        return made;
    }
    return nullptr;
}

const std::map<eDialogState::eId, std::unique_ptr<eDialogState>>& DialogStates() { return Table(); }

// Destroys the states, so pointers obtained from GetDialogState dangle afterwards.
void ClearDialogStates() { Table().clear(); }

}  // namespace xUi
