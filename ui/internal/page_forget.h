#pragma once
// The pages open on the screen and shown by xPage::Show are the screen's
// children: when the ui's root goes, they go with it, and the page lists
// must not keep them.
#include "ui/ui_api.h"

namespace xUi {
class eDialog;
}

namespace xUi::xInternal {

// Forgets every open and every shown page without deleting one.
UI_LOCAL void ForgetPages();

// Forgets a page that goes by itself (closed by its own button): the page
// shown before it comes back.
UI_LOCAL void ForgetPage(eDialog* page);

}  // namespace xUi::xInternal
