// The module's own objects: its application object, made when the module is
// loaded and gone when it is unloaded, and the start and stop of the
// library's services around the module's life.
#include "qx_theora/qx/qx_application.h"

namespace {

qx::VideoModuleApp application;

// Made after the application object (the same file: the order is defined),
// so it starts the services once the object exists and stops them before
// the object goes.
struct ModuleLife {
    ModuleLife() { qx::applicationStart(nullptr); }
    ~ModuleLife() { qx::applicationStop(); }
} life;

} // namespace
