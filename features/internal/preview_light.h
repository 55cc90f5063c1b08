#pragma once
// The render light a preview's light adds: kind, colours by bytes / 255
// (diffuse alpha 1), a direction normalised ((0, 0, 1) for one without
// length), angles from degrees to radians.
#include "features/features_api.h"
#include "features/preview.h"
#include "render/light/light.h"

namespace xEntity::xPreview::xInternal {

FEATURES_API xRender::xLight::eDesc LightDesc(const eLight& light);

}  // namespace xEntity::xPreview::xInternal
