/*
 * Stores a timer as the time left on the quant clock and rebuilds its deadline from the count at
 * load, so the time left survives even when the clock differs.
 */
#include "loombase/quant_timer.h"

#include <algorithm>
#include <limits>

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/internal/number_text.h"

using namespace xIo::xSdl;

namespace {

// The milliseconds from the clock to the deadline, negative once past.
int64_t Left(uint64_t deadline)
{
    const uint64_t now = eQuantImpl::current;
    // Compared first because the subtraction is unsigned: deadline 1000 at count 1500 gives -500
    // instead of wrapping.
    if (deadline < now)
        return -int64_t(now - deadline);
    return int64_t(std::min<uint64_t>(deadline - now, std::numeric_limits<int64_t>::max()));
}

}  // namespace

eWriter& operator<<(eWriter& writer, const eQuantTimer& timer)
{
    if (!timer.IsSet())
        return writer << -1;
    xLoom::xInternal::WriteSeconds(writer, Left(timer.deadline));
    return writer;
}

eReader& operator>>(eReader& reader, eQuantTimer& timer)
{
    // The float itself is dropped; the token's text is converted instead.
    reader.GetFloat();
    const xLoom::xInternal::eMilliseconds left = xLoom::xInternal::MillisecondsOf(reader.Token().text);
    if (left.negative)
        timer.Unset();
    else
        timer.deadline = eQuantImpl::current + left.count;
    return reader;
}
