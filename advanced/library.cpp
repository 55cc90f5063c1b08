// The library's registrations at load, in the order they must run: the
// environment's item "set" under the root, then the library itself.
#include "advanced/environment_sets.h"
#include "base/debug.h"

namespace {

eEI_Sets sets;

const xDebug::eRegisterLib registration("zt", "advanced");

}  // namespace
