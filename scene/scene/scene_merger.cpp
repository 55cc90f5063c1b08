#include "scene/scene/scene_merger.h"

#include "io/sdl_reader.h"

namespace xScene {

eMerger::eMerger() = default;

eMerger::~eMerger() = default;

void eMerger::LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace)
{
    reader.SkipBlock(true);
}

void eMerger::StoreTo(xIo::xSdl::eWriter&, eExtenderStorePlace) const {}

}  // namespace xScene
