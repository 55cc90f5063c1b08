#pragma once
// The dialog classes the ui can make by name: each library registers its
// dialogs at load, in the order of its registrations.
//
//     const xUi::eDialogClass pageClass("page", []() -> xUi::eDialog* { return new ePage; });
//     for (const xUi::eDialogClass& record : xUi::eDialogClass::Instances())
//         record.key;   // "page", ...
#include "base/intrusive_registrator.h"
#include "ui/ui_api.h"

namespace xUi {

class eDialog;

// A dialog class's record: its name and what makes one.
using eDialogClass = eIntrusiveRegInfo<eDialog, const char*>;

}  // namespace xUi

INTRUSIVE_REGISTRY_DECLARE(UI_API, xUi::eDialogClass, xUi::eDialog);

namespace xUi {

// A new dialog of the class first registered under exactly that name,
// named so, made the topmost child of the parent (when one is given) and
// created; null when no class has the name.
UI_API eDialog* Dialog(const char* name, eDialog* parent);

}  // namespace xUi
