#pragma once
// Settings read by more than one file of the library.
#include "base/set.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// "r_noAlphaTest": alpha-tested entities go to the opaque layer, and the
// alpha-test blend modes neither test nor blend.
RENDER_LOCAL extern xSet::eSet<bool> noAlphaTest;

}  // namespace xRender::xInternal
