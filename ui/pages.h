#pragma once
// Pages by name: a page class registers its maker under its name, and
// WindowToggle opens the page of the name on the screen or closes it when
// it is open.
//
//     static const xUi::ePageEntry animPage("anim_page", &MakeAnimPage, "Animation workspace.");
//     xUi::WindowToggle("anim_page");          // open
//     xUi::WindowToggle("anim_page");          // closed again
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

using ePageMaker = eDialog* (*)(eDialog* parent);

// Registers the maker while it lives; the first entry of a name counts.
class UI_API ePageEntry {
public:
    ePageEntry(const char* name, ePageMaker make, const char* description);
    ~ePageEntry();
    ePageEntry(const ePageEntry&) = delete;
    ePageEntry& operator=(const ePageEntry&) = delete;

    const char* name;
    ePageMaker make;
    const char* description;
};

// Opens the page of the name (made by its maker on the ui's root, which
// the frame paints; on the screen before a root is installed) or closes
// the open one; false for a name nobody registered.
UI_API bool WindowToggle(const char* name);
// The open page of the name, or null.
UI_API eDialog* FindWindow(const char* name);
// The page's description, or null for an unknown name.
UI_API const char* PageDescription(const char* name);

namespace xPage {

// Hides the current page (pushing it on the back stack) and shows the page
// of the name, made by its maker on the ui's root (as WindowToggle); false, changing nothing,
// for a name nobody registered. The flag is kept for callers and changes
// nothing here.
UI_API bool Show(const char* name, bool flag);
// The current page goes and the one pushed last is shown again; false when
// the stack is empty.
UI_API bool Back(bool flag);
// The shown page goes when it has the name, and the one pushed last, if
// any, is shown again; false, changing nothing, for another name or none.
UI_API bool Close(const char* name);
// The page shown by Show, or null.
UI_API eDialog* Current();

}  // namespace xPage

}  // namespace xUi
