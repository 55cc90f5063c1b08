// The fog visor's stored form, against its prototype, and its reflection.
#include <cmath>

#include "game/diplomacy/diplomacy_fog_visor.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {

void FogVisor::Store(xIo::xSdl::eWriter& writer, const eResource* source) const
{
    eExtender::Store(writer, source);
    const auto* prototype = static_cast<const FogVisor*>(source);
    // Unordered radii differ too.
    if (prototype && !(prototype->radius_ == radius_))
        writer["radius"] << radius_;
    if (!enabled)
        writer["disabled"];
    if (!prototype || std::fabs(prototype->multi_ - multi_) > kMultiEpsilon)
        writer["multi"] << multi_;
}

void FogVisor::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("radius")) {
        item >> radius_;
        radiusGiven_ = true;
    } else if (item.IsKey("disabled")) {
        enabled = false;
    } else if (item.IsKey("multi")) {
        item >> multi_;
    } else {
        eExtender::LoadIt(item);
    }
}

void FogVisor::RIX_Handle()
{
    // What is set multiplies: an effect's factor, given back as its inverse.
    float value = multi_;
    if (xRix::Param("multi", value) & xRix::eServeChanged)
        MultiplyRadius(value);
    eExtender::RIX_Handle();
}

}  // namespace Game
