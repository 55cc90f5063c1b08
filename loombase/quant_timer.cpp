#include "loombase/quant_timer.h"

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/internal/number_text.h"

using namespace xIo::xSdl;

eWriter& operator<<(eWriter& writer, const eQuantTimer& timer)
{
    if (!timer.IsSet())
        return writer << -1;
    // The distance on the wrapping 32-bit clock: negative once past.
    xLoom::xInternal::WriteSeconds(writer, int32_t(timer.deadline - eQuantImpl::current));
    return writer;
}

eReader& operator>>(eReader& reader, eQuantTimer& timer)
{
    reader.GetFloat();
    const xLoom::xInternal::eMilliseconds left = xLoom::xInternal::MillisecondsOf(reader.Token().text);
    if (left.negative)
        timer.Unset();
    else
        timer.deadline = eQuantImpl::current + left.count;
    return reader;
}
