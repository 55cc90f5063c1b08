// The hint of the dialog under the mouse.
#include "ui/hint.h"

#include <utility>

#include "ui/dialog.h"
#include "ui/focus.h"

namespace xUi::xHint {

namespace {

eInfo& Hint()
{
    static eInfo hint;
    return hint;
}

}  // namespace

void Update()
{
    eInfo fresh;
    if (eDialog* under = MouseFocus())
        under->GetHint(&fresh);
    // Asked at every mouse move, the hint mostly stays as it was.
    eInfo& hint = Hint();
    if (fresh != hint)
        hint = std::move(fresh);
}

const eInfo& Current() { return Hint(); }

}  // namespace xUi::xHint
