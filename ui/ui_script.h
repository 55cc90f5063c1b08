#pragma once
// The ui's script base: the named objects and keywords that ui scripts
// find, beside the engine's own.
//
//     xUi::StaticBase().ObjectRegister("app", &MakeAppObject);
#include "script/base.h"
#include "ui/ui_api.h"

namespace xUi {

// Made on first use over the engine's base; lives until exit.
UI_API xScript::eBase& StaticBase();

}  // namespace xUi
