// A volume's block: its abilities and its description; and the store of the
// abilities as their difference from the prototype's.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_volume.h"

namespace xEntity {

void eVolume::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

void eVolume::Store(xIo::xSdl::eWriter&, const eVolume*) const {}

}  // namespace xEntity
