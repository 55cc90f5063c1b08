// The settings of volumes.
#include "scene/entity/internal/entity_volume_settings.h"

namespace xEntity::xInternal {

// Defines four named settings, off or empty by default, which volume code such as painting and
// loading reads through Value().
xSet::eSet<bool> paintVolumeNames("v_volumeNames", false);
xSet::eSet<bool> checkVolumeMatrices("dbg_volumeMatrixLoad", false);
xSet::eSet<bool> checkVolumes("dbg_volumes", false);
xSet::eSet<string> showVolumes("v_volumes", string());

}  // namespace xEntity::xInternal
