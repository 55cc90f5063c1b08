// The report of a growing linear pool.
#include "base/linear_pool.h"

#include "base/debug.h"
#include "base/format.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "linear_pool";
constexpr xDebug::eWhere kResized{kFile, 134};

}  // namespace

void xLinearPool::ReportResize(const std::type_info& pool, size_t from, size_t to)
{
    xDebug::Warning(0, kResized,
                    format("%1% was resized from %2% to %3%") % xDebug::TypeName(pool) % from % to);
}
