// Drawing a volume's outline for debugging.
#include "scene/entity/entity_volume.h"

namespace xEntity {

void eVolume::Paint(const eRGBAColor&, const eTag&) {}

}  // namespace xEntity
