// The overflow report of the fixed-capacity arrays.
#include "game/stdlib/stdlib_stack_array.h"

#include "base/format.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {

string StackArrayOverflowText(size_t capacity, size_t count)
{
    return (format("StackArray<%d>: overflow %d") % int(capacity) % int(count)).str();
}

// Capacity and count come as plain numbers, so arrays of different types share this one function.
void ReportStackArrayOverflow(const xDebug::eWhere& where, size_t capacity, size_t count)
{
    ReportError(where, StackArrayOverflowText(capacity, count));
}

// The template's CheckReserve calls this, which keeps Assert out of the header. With a static_size
// of 8, 8 elems pass and 9 fail.
void CheckStackArrayReserve(size_t elems, size_t static_size)
{
    Assert(elems <= static_size);
}

}  // namespace Game
