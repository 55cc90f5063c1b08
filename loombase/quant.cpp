#include "loombase/quant.h"

#include <cstdio>

#include "base/convert.h"
#include "base/intrusive_registrator_head.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant_counter.h"

uint32_t eQuantImpl::current = 0;
float eQuantImpl::delta = 0.001f;
bool eQuantImpl::inside = false;

INTRUSIVE_REGISTRY(LOOMBASE_API, eQuantCounter, eQuantCounter);

const char* ToString(const eTickGeneric<eQuantImpl, float>& tick)
{
    // Whole seconds and milliseconds apart: exact for every count, where a
    // float product would lose the milliseconds of long games.
    std::snprintf(ToSBuf(), size_t(ToSBufSize()), "%u.%03u", tick.count / 1000, tick.count % 1000);
    return ToSBuf();
}

xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eTickGeneric<eQuantImpl, float>& tick)
{
    return writer << tick.count;
}

xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eTickGeneric<eQuantImpl, float>& tick)
{
    return reader >> tick.count;
}
