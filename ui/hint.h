#pragma once
// The hint: the text the dialog under the mouse offers, asked again as the
// mouse moves.
//
//     void eMyDialog::GetHint(xUi::xHint::eInfo* info) { info->text = "Build"; }
//     xUi::xHint::Update();
//     xUi::xHint::Current().text;   // "Build"
#include "base/string.h"
#include "ui/ui_api.h"

namespace xUi {
class eDialog;
}

namespace xUi::xHint {

struct eInfo {
    string text;
    // The same text: nothing to show anew.
    bool operator==(const eInfo&) const = default;
};

// Asks the dialog under the mouse for its hint.
UI_API void Update();
UI_API const eInfo& Current();

}  // namespace xUi::xHint
