#pragma once
// A group box: a captioned frame around the controls placed in it. What its
// children tell it and it does not map itself goes on to its parent, as
// from the child, so a control keeps speaking to the page around the box.
//
//     xUi::eGroup* shops = xUi::Group(page, " Shops ");
//     shops->Size(200, 300);
//     auto* tree = new xUi::eRIXEditor(shops);   // its notifications reach page
#include "base/string.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eGroup : public eDialog {
public:
    explicit eGroup(eDialog* parent) : eDialog(parent) {}
    // To the parent, as from the child that sent it.
    void OnNotify(eNotifyInfo& info) override;
};

// A group of the caption in the parent, created (shown), at (0, 0) with no
// size yet.
UI_API eGroup* Group(eDialog* parent, const string& caption);

}  // namespace xUi
