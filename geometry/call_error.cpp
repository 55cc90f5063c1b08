// The fatal error of an operation missing for a pair of types.
#include "base/debug.h"
#include "base/format.h"
#include "geometry/call_error.h"

namespace xGeometry {

namespace {

constexpr const char* SOURCE = "types";
constexpr int LINE = 16;

}  // namespace

void CallError(const char* op, const char* nameA, const char* nameB, const char* what)
{
    xDebug::Error(SOURCE, LINE,
                  format("xGeometry::%1%(%2%, %3%) %4%") % op % nameA % nameB % (what ? what : "not found"));
}

}  // namespace xGeometry
