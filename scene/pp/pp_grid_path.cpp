// The waypoint path of a grid search: from the accepted cell back along the
// moves that reached each cell to the start's.
#include "base/console.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_settings.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"

namespace xPather::xGoal {
namespace {

// The end point joins the path when nearer its cell's centre than this,
// squared (the square of √5.12, about 1.4 cells).
constexpr float kNearEnd = 5.12f;

}  // namespace

void eGeneric::BuildGridPath(ePath& path, int32_t cell, const Vec2& end) const
{
    const eGrider& grid = *grider;
    const float g = grid.Cell(cell).g;
    path.Clear();
    path.Setup(grid.Handle(), g);
    const Vec2 centre = grid.Centre(cell);
    const Vec2 apart = end - centre;
    if (xInternal::Dot(apart, apart) < kNearEnd &&
        eLinearPath(grid.Handle(), centre, end).EvaluateCost(nullptr) < kBlocked)
        path.Add({end, g});
    // Each cell's move leads back towards the start; the count bounds the
    // walk whatever the costs were.
    int32_t at = cell;
    for (int32_t steps = 0; grid.Cell(at).g != 0 && steps < grid.cellCount; ++steps) {
        path.Add({grid.Centre(at), grid.Cell(at).g});
        at = grid.From(at);
    }
    path.Add({grid.Centre(grid.StartCell()), 0});
    if (path.Points().size() < 2)
        path.Add({start, 0});

    if (xInternal::pathHeuristic != 0) {
        const float d = xInternal::Distance(path.Points().front().position, path.Points().back().position);
        const float c = path.Points().front().cost;
        xConsole::eWriter(0) << "path distance = " << d << " cost = " << c << " heuristic = " << c / d
                             << xConsole::endl;
    }
    for (int32_t pass = 0; pass < xInternal::pathSmooth; ++pass)
        path.Smooth();
    if (xInternal::pathOptimize != 0)
        path.Optimize();
}

}  // namespace xPather::xGoal
