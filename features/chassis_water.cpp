// The ship's chassis: its keys and stored form, water under the hull, its
// paths, its placement at the waterline and the waterline's steps.
#include "features/chassis_water.h"

#include <algorithm>
#include <cmath>

#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"
#include "scene/land/land_queries.h"
#include "scene/land/land_type.h"
#include "scene/pp/pp_car_path_builder.h"
#include "scene/pp/pp_path.h"

namespace xEntity {

namespace {

// Keeps a ship on water and at its depth on top of the wheeled chassis. Travel refuses a step that
// would end on land and leaves a flag, which the next PerformMove turns into a stop. The commanded
// waterline is approached step by step in OnQuant, and GetPlacement derives the hull's height from
// the current one.
constexpr float kTiny = 0.00001f;

bool WaterAt(const Vec2& p) { return xScene::xLand::TypeByPos(p).Water(); }

}  // namespace

void eChassisWater::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        if (item.IsKey("waterline"))
            item >> waterline_;
        else if (item.IsKey("curwaterline"))
            item >> currentWaterline_;
        else if (item.IsKey("sinkspeed"))
            item >> sinkSpeed_;
    }
    // The wheeled chassis sees the item even when its key was taken above.
    eChassisWheel::LoadIt(item);
}

void eChassisWater::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    eChassisWheel::Store(writer, base);
    // Without a prototype a new ship's values stand for it.
    static const eChassisWater defaults;
    const auto* prototype = dynamic_cast<const eChassisWater*>(base);
    if (!prototype)
        prototype = &defaults;
    if (std::fabs(waterline_ - prototype->waterline_) > kTiny)
        writer["waterline"] << waterline_;
    if (std::fabs(sinkSpeed_ - prototype->sinkSpeed_) > kTiny)
        writer["sinkspeed"] << sinkSpeed_;
    // Compared with the ship's own waterline, not the prototype's: the key marks a ship that is
    // still sinking or rising.
    if (std::fabs(currentWaterline_ - waterline_) > kTiny)
        writer["curwaterline"] << currentWaterline_;
}

void eChassisWater::MakeInstance(const eResource* base, unsigned long key)
{
    eChassisWheel::MakeInstance(base, key);
    if (const auto* prototype = dynamic_cast<const eChassisWater*>(base)) {
        waterline_ = prototype->waterline_;
        sinkSpeed_ = prototype->sinkSpeed_;
    }
    // A new instance starts at its depth and does not sink into it, whatever the base was.
    currentWaterline_ = waterline_;
}

void eChassisWater::RIX_Handle()
{
    eChassisWheel::RIX_Handle();
    xRix::Param("waterline", waterline_);
}

bool eChassisWater::Floating() const
{
    return !Broken() && Owner() && WaterAt(Vec2(Position().x, Position().y));
}

// The commanded waterline counts, not the current one, so a dive just ordered already asks for its
// full depth. With the water at 10 and a waterline of 3, the ground must lie below 7.
bool eChassisWater::IsPositionValid(const Vec3& position) const
{
    const Vec2 at(position.x, position.y);
    return WaterAt(at) && xScene::LandAltitude(at) < xScene::WaterAltitude() - waterline_;
}

void eChassisWater::OnSwitch(eChassis* previous)
{
    eChassisWheel::OnSwitch(previous);
    lastTravel_ = Vec2(Position().x, Position().y);
}

eChassisCommand eChassisWater::PerformMove(eChassisMove& move, eChassisCommand command)
{
    // Travel returns nothing, so this flag carries its refusal here. Clearing it lets the
    // following call try to move again.
    if (blocked_) {
        blocked_ = false;
        return CC_Stopped;
    }
    return eChassisWheel::PerformMove(move, command);
}

void eChassisWater::CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact)
{
    std::vector<Vec2> points;
    // When this returns false, the builder goes on with the points it was given to fill.
    if (TwoPointPath(path, points, out, exact))
        return;
    xPather::xTrajectory::eCarPathBuilder builder(out, points, Owner(), Forth(), turnRadius_, 2 * turnRadius_);
    builder.Build(1.0f, !DisableForward(), !DisableBackward());
}

float eChassisWater::GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const
{
    if (evaluator.turning > 0)
        return -1;
    // Going astern is dear: 40 backward with one reversal costs 15, as much as 100 forward.
    return 0.35f * evaluator.backwardLength + 0.15f * evaluator.forwardLength + float(evaluator.reversals);
}

// A null position or direction stands for the present one. The height of a given position is
// ignored.
void eChassisWater::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir)
{
    const Vec2 d = dir ? xVehicle::Flat(*dir) : Forth();
    const Vec3 at = pos ? *pos : Position();
    m = xVehicle::Upright(d, Vec3(at.x, at.y, xScene::WaterAltitude() - currentWaterline_));
}

void eChassisWater::OnQuant()
{
    eChassisWheel::OnQuant();
    // While physics moves the hull, the waterline waits too.
    if (xPhysics::Simulating(Owner()))
        return;
    if (std::fabs(currentWaterline_ - waterline_) <= kTiny)
        return;
    // A step a quant, whatever the quant's length.
    currentWaterline_ += std::clamp(waterline_ - currentWaterline_, -sinkSpeed_, sinkSpeed_);
    // Only an idle ship is placed again here; a travelling one is placed by Travel.
    if (PatherState() == PS_Idle)
        UpdatePlacement(Vec2(Position().x, Position().y), xVehicle::Flat(Forward()));
}

void eChassisWater::Travel(const Vec2& from, const Vec2& direction, float distance)
{
    // The point tested is where the hull is about to be put, as ManualSimulation passes the
    // position already moved. A refusal changes neither placement nor lastTravel_, which so keeps
    // the last accepted point.
    if (!WaterAt(from)) {
        blocked_ = true;
        return;
    }
    lastTravel_ = from;
    eChassisWheel::Travel(from, direction, distance);
}

}  // namespace xEntity
