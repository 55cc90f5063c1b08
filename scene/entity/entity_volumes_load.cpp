// The "volumes" block of an entity, and its store.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

void eVolumes::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

void eVolumes::Store(xIo::xSdl::eWriter&, const eResource*) const {}

}  // namespace xEntity
