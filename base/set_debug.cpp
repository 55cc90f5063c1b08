// The error channel's tuning values as console variables.
#include "base/debug.h"
#include "base/set.h"

namespace {

xSet::eSet<int32_t> exceptions("dbg_exceptions", xSet::eOver(), xDebug::dbg_exceptions);
xSet::eSet<int32_t> warningLevel("dbg_warning_level", xSet::eOver(), xDebug::dbg_warning_level);
xSet::eSet<int32_t> warningErrorLevel("dbg_warningErrorLevel", xSet::eOver(), xDebug::dbg_warningErrorLevel);

}  // namespace
