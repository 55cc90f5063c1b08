#pragma once
// The console commands of the application: "q" (quit), "s_version" (the
// version line) and "dbg_checkMemory".
#include "app/app_api.h"

namespace xScript {
class eAtom;
}

namespace xApp::xInternal {

APP_LOCAL xScript::eAtom* MakeQuit();
APP_LOCAL xScript::eAtom* MakeVersion();
APP_LOCAL xScript::eAtom* MakeCheckMemory();

}  // namespace xApp::xInternal
