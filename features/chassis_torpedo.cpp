// The torpedo's run at its depth and its strikes on the sea floor.
#include "features/chassis_torpedo.h"

#include <algorithm>

#include "features/internal/vehicle_math.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/land/land_queries.h"

namespace xEntity {

// The three keys count only on an item, while the base class is handed every element, including
// those already read here.
void eChassisTorpedo::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        if (item.IsKey("maxspeed"))
            item >> maxSpeed_;
        else if (item.IsKey("acceleration"))
            item >> acceleration_;
        else if (item.IsKey("depth"))
            item >> depth_;
    }
    eChassis::LoadIt(item);
}

// Only the tuning is copied, not speed_. A base of another type leaves these values as they are.
void eChassisTorpedo::MakeInstance(const eResource* base, unsigned long key)
{
    eChassis::MakeInstance(base, key);
    if (const auto* prototype = dynamic_cast<const eChassisTorpedo*>(base)) {
        maxSpeed_ = prototype->maxSpeed_;
        acceleration_ = prototype->acceleration_;
        depth_ = prototype->depth_;
    }
}

void eChassisTorpedo::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir)
{
    const Vec2 d = xVehicle::Flat(dir ? *dir : Forward());
    m = xVehicle::Upright(d, pos ? *pos : Position());
}

void eChassisTorpedo::OnQuant()
{
    const float dt = eQuantImpl::delta;
    // Capped at the top speed: 19.5 with acceleration 10 and dt 0.1 becomes 20, not 20.5, when
    // maxSpeed_ is 20.
    speed_ = std::min(speed_ + acceleration_ * dt, maxSpeed_);
    Vec3 velocity = Forward();
    velocity.Scale(speed_);
    SetVelocity(velocity);
    // The height is set from the water surface each quant, not carried over, so the torpedo
    // follows a changing water level: water at 0 and depth 2 give -2.
    const Vec3 at(Position().x + velocity.x * dt, Position().y + velocity.y * dt, xScene::WaterAltitude() - depth_);
    const Vec3 forward = Forward();
    Matrix34 m;
    GetPlacement(m, &at, &forward);
    // The engine has no quiet setter: the placement is announced as it is
    // written, before the notices.
    Owner()->SetPlacementMatrix(m, PC_ALL, this);
    // Nothing here stops or lifts the torpedo, so both notices repeat in each quant that it is
    // below the floor.
    if (xScene::LandDirectAltitude(Vec2(at.x, at.y)) > at.z) {
        {
            // The inner scope ends hit before land is built, which keeps the torpedo's own notice
            // ahead of the land's.
            NS_GroundHit hit(Owner());
            hit.speed.data = speed_;
        }
        NS_Land_Entity land(xScene::xLand::Entity());
        land.position.data = at;
        land.effector.data = Owner();
    }
}

}  // namespace xEntity
