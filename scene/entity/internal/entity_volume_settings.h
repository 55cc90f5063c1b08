#pragma once
// The settings of volumes, defined in entity_volume_settings.cpp.
#include "base/set.h"
#include "base/string.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// "v_volumeNames": painting a volume also writes its name.
SCENE_LOCAL extern xSet::eSet<bool> paintVolumeNames;
// "dbg_volumeMatrixLoad": the loader checks local matrices for orthonormality.
SCENE_LOCAL extern xSet::eSet<bool> checkVolumeMatrices;
// "dbg_volumes": instances are checked for side thickness.
SCENE_LOCAL extern xSet::eSet<bool> checkVolumes;
// "v_volumes": kept for the editor; nothing here reads it.
SCENE_LOCAL extern xSet::eSet<string> showVolumes;

}  // namespace xEntity::xInternal
