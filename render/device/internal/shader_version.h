#pragma once
// The shader model the device draws with, as a number: 30 for 3.0.
// Below 30 the fixed-function fog and other older paths apply.
#include "render/render_api.h"

namespace xRender::xInternal {

// Shader model 3.0.
constexpr int kShaderModel3 = 30;

// The pixel shader version of the device in force (major x 10 + minor);
// 0 while no device exists.
RENDER_LOCAL int ShaderVersion();

}  // namespace xRender::xInternal
