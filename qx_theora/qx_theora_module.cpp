// The module's own objects: its application object, made when the module is
// loaded and gone when it is unloaded.
#include "qx_theora/qx/qx_application.h"

namespace {

qx::Application application;

} // namespace
