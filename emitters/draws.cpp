// Random parameters and flag keys read from the particle systems' blocks.
#include "emitters/internal/draws.h"

#include "io/sdl_reader.h"
#include "io/sdl_token.h"

namespace xParticleSystem {

eRandomParameter xInternal::ReadParameter(xIo::xSdl::eReader& reader)
{
    eRandomParameter p;
    if (reader.Test(xIo::xSdl::lexString)) {
        _FromString(&p, reader.GetString().c_str());
        return p;
    }
    p.centre = reader.GetFloat();
    if (reader.Test(xIo::xSdl::lexFloat))
        p.spread = reader.GetFloat();
    return p;
}

bool xInternal::ReadFlag(xIo::xSdl::eReader& reader)
{
    return reader.Test(xIo::xSdl::lexFloat) ? reader.GetBool() : true;
}

}  // namespace xParticleSystem
