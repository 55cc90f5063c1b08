// The library's registrations at load, in the order they must run.
#include "base/debug.h"

namespace {

const xDebug::eRegisterLib registration("zt", "advanced");

}  // namespace
