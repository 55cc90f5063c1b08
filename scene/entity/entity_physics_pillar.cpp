// The pillar simulator's life: its name, the upright placement of a fallen
// pillar, its block and what scripts see of it.
#include "scene/entity/entity_physics_pillar.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/call.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/land/land_queries.h"

namespace xEntity::xPhysics {
namespace {

// A direction shorter than this has no horizontal part.
constexpr float kNoDirection = 1e-5f;

// The upright orientation facing the horizontal part of forward, (1, 0)
// when it has none.
Matrix33 Upright(const Vec3& forward)
{
    Vec3 x(forward.x, forward.y, 0);
    // The squared length is compared, so the cut falls at a length of about 0.0032. Unify below
    // would otherwise scale up a vector that is almost zero.
    if (x.Norm2() <= kNoDirection)
        x = Vec3(1, 0, 0);
    else
        x.Unify(1);
    Matrix33 m;
    m.AxisX() = x;
    m.AxisZ() = Vec3(0, 0, 1);
    // z × x completes a right-handed frame. Both are unit vectors at right angles, so the result
    // needs no normalising.
    m.AxisY().SetCross(m.AxisZ(), x);
    return m;
}

}  // namespace

const char* ePillarSimulator::FullName() const
{
    // Built on the first call and static, so the returned pointer stays valid after the return.
    static const string name = MakeFullName("pillar");
    return name.c_str();
}

void ePillarSimulator::Start(bool on, eSimulationReason reason)
{
    eSimulatorRigidBody::Start(on, reason);
    // SimulateBody puts x and y back to this point until the pillar tips, so it is taken at a
    // start only, never at a stop.
    if (on)
        start_ = Owner()->Position();
}

void ePillarSimulator::OnNotify(eNotify& notify)
{
    eSimulatorRigidBody::OnNotify(notify);
    if (Notify<NC_GetPlacement>()) {
        // A standing pillar leaves whatever the base simulator answered.
        if (!Fallen())
            return;
        auto& query = static_cast<NC_GetPlacement&>(notify);
        const eEntity* owner = Owner();
        // A position in the query replaces the owner's, but its height is discarded: z is taken
        // from the land at that x and y.
        Vec3 position = query.position ? *query.position : owner->Position();
        position.z = xScene::LandAltitude(Vec2(position.x, position.y));
        const Matrix33 turn = query.direction ? Upright(*query.direction) : owner->Orientation();
        query.Value(Matrix34(turn, position));
    } else if (Notify<NC_Rix>()) {
    }
}

void ePillarSimulator::UnFall()
{
    fallen_ = 0;
    eEntity* owner = Owner();
    // The simulation ends before the new placement is set, so the body is no longer being driven
    // when the pillar is stood up.
    SimulationEnd(owner);
    Able(false);
    // Keeps the heading and drops the lean: a forward of (0.6, 0, 0.8) becomes an x axis of (1, 0,
    // 0).
    const Matrix34 placed(Upright(owner->Forward()), owner->Position());
    owner->SetPlacementMatrix(placed, PC_ORIENTATION, nullptr);
}

void ePillarSimulator::RIX_Handle()
{
    eSimulatorRigidBody::RIX_Handle();
    // Served through a local bool since the field is a byte, and written back only when the server
    // reports a change. Setting the parameter raises the flag without starting a fall.
    bool fallen = Fallen();
    if (xRix::Param("fallen", fallen) & xRix::eServeChanged)
        fallen_ = fallen;
    if (xRix::FunctionCalled("Fall"))
        Fall();
    if (xRix::FunctionCalled("Unfall"))
        UnFall();
}

void ePillarSimulator::MakeInstance(const eResource* prototype, unsigned long flags)
{
    eSimulator::MakeInstance(prototype, flags);
    // A prototype of another class leaves the flag as it was. The held position and the tipped
    // state are not copied here.
    if (const auto* pillar = dynamic_cast<const ePillarSimulator*>(prototype))
        fallen_ = pillar->fallen_;
}

void ePillarSimulator::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("fallen")) {
        // Store writes the bare key without a value, so true is the value to keep when the reader
        // has nothing to put in it.
        bool on = true;
        item >> on;
        fallen_ = on;
        return;
    }
    eSimulatorRigidBody::LoadIt(item);
}

void ePillarSimulator::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    using namespace xIo::xSdl;
    eSimulatorRigidBody::Store(writer, prototype);
    // Written only when raised. A loaded block without the key leaves the flag untouched.
    if (Fallen())
        writer << begb << ident("fallen") << endb;
}

}  // namespace xEntity::xPhysics
