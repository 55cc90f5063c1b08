#pragma once
// The one gamma control, which the screen asks for the base ramp when it
// goes.
#include "render/device/gamma_control.h"
#include "render/render_api.h"

namespace xRender::xInternal {

RENDER_LOCAL extern eGBCControl gammaControl;

}  // namespace xRender::xInternal
