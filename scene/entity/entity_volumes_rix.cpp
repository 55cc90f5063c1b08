// The reflection of the volumes extender: the functions Able and Altitude.
#include "scene/entity/entity_volumes.h"

namespace xEntity {

void eVolumes::RIX_Handle() {}

}  // namespace xEntity
