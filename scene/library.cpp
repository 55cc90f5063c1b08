// The library's registrations at load, in the order they must run. Kept in
// one file because the order across files is unspecified.
#include "base/debug.h"

namespace {

const xDebug::eRegisterLib registration("loom", "scene");

}  // namespace
