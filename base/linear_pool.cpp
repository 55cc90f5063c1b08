// The report of a growing linear pool.
#include "base/linear_pool.h"

#include "base/debug.h"
#include "base/format.h"

void xLinearPool::ReportResize(const std::type_info& pool, size_t from, size_t to)
{
    xDebug::Warning(0, "linear_pool", 134,
                    format("%1% was resized from %2% to %3%") % xDebug::TypeName(pool) % from % to);
}
