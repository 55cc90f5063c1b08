// "r_lineMeshSize": lines per batched mesh, at most 32760 so that a mesh's
// vertices keep within 16-bit indices.
#include "base/debug.h"
#include "base/format.h"
#include "render/internal/render_settings.h"

namespace xRender::xInternal {

namespace {

constexpr xDebug::eWhere kLineMeshTooBig{"liner", 113};
constexpr int kMostLines = 32760;

}  // namespace

void LimitLineMeshSize()
{
    if (lineMeshSize.Value() <= kMostLines)
        return;
    lineMeshSize.Value() = kMostLines;
    xDebug::Warning(0, kLineMeshTooBig, format("Max value for 'r_lineMeshSize' is %1%") % kMostLines);
}

}  // namespace xRender::xInternal
