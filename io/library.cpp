/*
 * Registers the io library with the debug module during static initialization.
 */
#include "base/debug.h"

namespace {

const xDebug::eRegisterLib registration("zt", "io");

}  // namespace
