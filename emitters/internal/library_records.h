#pragma once
// The registration records the start-up table holds, for the classes that
// answer their own record.
#include "emitters/emitters_api.h"
#include "emitters/fx_quality.h"
#include "scene/view/view.h"

namespace xParticleSystem::xRecords {

EMITTERS_LOCAL const eViewRegInfo& ParticleSystemView();
EMITTERS_LOCAL int32_t BatchKind();
EMITTERS_API eOpFxQuality& FxQualityOption();

}  // namespace xParticleSystem::xRecords
