// Drawing the grid for the editor, and the drawing step by distance.
#include "render/camera.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_heightmap_edit.h"

namespace xScene::xLand {

int GetLodStep(xRender::eCamera& camera, const Vec3& point)
{
    const Vec3 d = point - camera.Position();
    const float d2 = d.Norm2();
    if (d2 < 2500)
        return 1;
    if (d2 < 10000)
        return 2;
    if (d2 < 40000)
        return 5;
    if (d2 < 160000)
        return 10;
    return 0;
}

void eHeightmap::Paint(const Vec3&, ePaintMode) const {}

}  // namespace xScene::xLand
