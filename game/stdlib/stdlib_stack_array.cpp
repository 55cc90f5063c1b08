// The overflow report of the fixed-capacity arrays.
#include "game/stdlib/stdlib_stack_array.h"

#include "base/format.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {

void ReportStackArrayOverflow(const xDebug::eWhere& where, size_t capacity, size_t count)
{
    ReportError(where, (format("StackArray<%d>: overflow %d") % int(capacity) % int(count)).str());
}

}  // namespace Game
