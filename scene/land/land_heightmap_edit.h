#pragma once
// The fill values of heightmap editing and the drawing step by distance.
//
//     heightmap->Fill(box, xScene::xLand::emptyCell);     // before a rebuild
//     int step = xScene::xLand::GetLodStep(*xRender::cameraPerspective, corner);
#include "geometry/vec3.h"
#include "scene/land/land_cell.h"
#include "scene/scene_api.h"

namespace xRender {
class eCamera;
}

namespace xScene::xLand {

// Nodes made by growing or stamping: altitude 0, PP class 1, II class 1.
constexpr eCell defaultCell(int16_t(0), uint16_t(1 | 1 << 4));
// What the land fills a box with before rebuilding it: altitude -50, type 0.
constexpr eCell emptyCell(int16_t(-5000), uint16_t(0));

// The grid step to draw at point by its squared distance d² from the
// camera: 1 below 2500, 2 below 10000, 5 below 40000, 10 below 160000,
// else 0 (too far to draw).
SCENE_API int GetLodStep(xRender::eCamera& camera, const Vec3& point);

}  // namespace xScene::xLand
