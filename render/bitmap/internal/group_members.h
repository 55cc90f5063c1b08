#pragma once
// The groups' members kept without an atlas (their pictures did not fit or
// there were none): one reference each, released by GroupClear.
#include <vector>

#include "render/render_api.h"

namespace xRender::xBitmap {

class eBitmap;

RENDER_LOCAL void GroupKeep(const std::vector<eBitmap*>& members);

}  // namespace xRender::xBitmap
