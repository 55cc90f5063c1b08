// The ui's script base.
#include "ui/ui_script.h"

namespace xUi {

xScript::eBase& StaticBase()
{
    // Ui scripts make no timers of their own kind.
    static xScript::eBase base(&xScript::StaticBase(), nullptr);
    return base;
}

}  // namespace xUi
