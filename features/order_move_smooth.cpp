// Driving through three points without stopping at the first.
#include <algorithm>

#include "features/chassis.h"
#include "features/order_move.h"
#include "scene/entity/entity.h"

namespace xEntity::xOrder {

namespace {

// Joins the legs to a, b and c into one path and drives it with a single child move, so the owner
// does not halt at a. Only the leg to a is required; a missing later leg just shortens the path.
// Each Continue runs the child, then asks it for its controller to see whether the first leg is
// behind.
constexpr float kMaxCost = 100000;

// Plans from one point to the next into path; false when there is no way.
bool Leg(const xPather::eHandle& handle, const Vec2& from, const Vec2& to, xPather::ePath& path)
{
    xPather::xTask::ePoint task(to, true);
    task.maxCost = kMaxCost;
    return task.GetPath(handle, path, from);
}

}  // namespace

eReport eMoveSmooth::Exec(eCommand command)
{
    if (command == eC_Start) {
        eChassis* chassis = Chassis(Owner());
        if (loaded_ || !chassis->MoveAble())
            return eR_Failed;
        const xPather::eHandle handle(Owner());
        xPather::ePath path;
        if (!Leg(handle, Vec2(Owner()->Position().x, Owner()->Position().y), a_, path))
            return eR_Failed;
        path.Undupe();
        const auto& points = path.Points();
        // Counted before the other legs are attached, since they lengthen the list. Five points
        // give 4, or 3 when the first two still coincide.
        firstLeg_ = int(points.size()) - 1;
        if (points.size() >= 2 && points[0].position.x == points[1].position.x &&
            points[0].position.y == points[1].position.y)
            --firstLeg_;
        xPather::ePath next;
        // The leg to c starts at b, so it is planned only when b can be reached.
        if (Leg(handle, a_, b_, next)) {
            path.Attach(next);
            xPather::ePath last;
            if (Leg(handle, b_, c_, last))
                path.Attach(last);
        }
        path.Undupe();
        Child(Move(path, 0));
        return eR_Running;
    }
    if (command != eC_Continue)
        return eR_Done;
    const eReport child = ExecuteChild(true);
    if (child != eR_Running)
        return child;
    xEntity::xOrder::eMovePathAnswer answer;
    eRequest request(RequestMovePath(), &answer);
    // Reports done while the child may still have the later legs to drive.
    if (Child() && Child()->Request(request) && answer.controller && answer.controller->index >= firstLeg_)
        return eR_Done;
    return eR_Running;
}

void eMoveSmooth::Load(xIo::xSdl::eReader&) { loaded_ = true; }

eOrder* MoveSmooth(const Vec2& a, const Vec2& b, const Vec2& c) { return new eMoveSmooth(a, b, c); }

}  // namespace xEntity::xOrder
