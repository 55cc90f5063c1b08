#pragma once
// Settings read by more than one file of the library.
#include "base/set.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// "r_noAlphaTest": alpha-tested entities go to the opaque layer, and the
// alpha-test blend modes neither test nor blend.
RENDER_LOCAL extern xSet::eSet<bool> noAlphaTest;

}  // namespace xRender::xInternal

namespace xRender::xInternal {

// "r_skipPass0": a primitive of several passes draws its mesh from pass 1
// on. Registered the first time a primitive is executed.
RENDER_LOCAL bool SkipPass0();

}  // namespace xRender::xInternal
