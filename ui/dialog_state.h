#pragma once
// Dialog states: what a dialog keeps from one opening to the next (a
// window: where it stood, how big it was, whether it was open). States live
// in one ui-wide table under a state id, "class" or "class.name", and are
// made on first request by the factory registered for the class part
// (class names compared without regard to case):
//
//     static const xUi::eDialogStateClass mine("my_window", [] () -> xUi::eDialogState* { return new eMine; });
//     auto* state = static_cast<xUi::eWindowState*>(xUi::GetDialogState("window.options"));
//     state->Store(dialog);     // where it is and how big
//     state->Restore(dialog);   // back there, never off the desktop
#include <map>
#include <memory>

#include "base/intrusive_registrator.h"
#include "base/point2.h"
#include "base/string.h"
#include "rix/server.h"
#include "ui/ui_api.h"

namespace xUi {

class eDialog;

class UI_API eDialogState : public xRix::eServer {
public:
    // "class" or "class.name".
    using eId = string;

    // Around the table's load and store: nothing here.
    virtual void AfterLoad(const eId& id);
    virtual void BeforeStore(const eId& id);
};

// A window's place, size and whether it was open.
class UI_API eWindowState : public eDialogState {
public:
    // Never stored nor loaded: only the place is restored.
    bool Fresh() const { return fresh_; }

    // "location", "size" and "opened"; any exchange makes it no longer
    // fresh.
    void RIX_Handle() override;
    // Opened: whether the window of the id's name is open on the desktop.
    void BeforeStore(const eId& id) override;

    // The dialog's place and size, then StoreItems.
    virtual void Store(eDialog* dialog);
    // The stored place, at most 15 pixels from the desktop's right and
    // bottom edges (the centring marks stay as they are); unless fresh, the
    // stored size when there is one, then RestoreItems.
    virtual void Restore(eDialog* dialog);
    // What derived states keep besides: nothing here.
    virtual void StoreItems(eDialog* dialog);
    virtual void RestoreItems(eDialog* dialog);

    // The part of the id after its first ".", the whole id without one.
    static string WindowName(const eId& id);

    ePoint2Generic<int> location;
    // (0, 0): none stored.
    ePoint2Generic<int> size{0, 0};
    bool opened = false;

    eWindowState();

private:
    bool fresh_ = true;
};

// A state class's record: its name and what makes a new state of it.
using eDialogStateClass = eIntrusiveRegInfo<eDialogState, const char*>;

// The state of the id, made when the table has none yet; null, storing
// nothing, when no class is registered for the id's class part.
UI_API eDialogState* GetDialogState(const eDialogState::eId& id);
// The table, in id order.
UI_API const std::map<eDialogState::eId, std::unique_ptr<eDialogState>>& DialogStates();
// Every state goes.
UI_API void ClearDialogStates();

}  // namespace xUi

INTRUSIVE_REGISTRY_DECLARE(UI_API, xUi::eDialogStateClass, xUi::eDialogState);
