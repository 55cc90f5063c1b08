// The land queries. No land exists yet: every answer is the neutral one,
// unless a test stands a land in.
#include "scene/land/land_queries.h"

namespace xScene {
namespace {

const xLand::xInternal::eStandIn* standIn = nullptr;

}  // namespace

float LandAltitude(const Vec2& p) { return standIn ? standIn->Altitude(p) : 0.0f; }

Vec3 LandNormal(const Vec2& p) { return standIn ? standIn->Normal(p) : Vec3::K; }

float WaterAltitude() { return standIn ? standIn->WaterAltitude() : 0.0f; }

namespace xLand {

eType TypeByPos(const Vec2& p) { return standIn ? standIn->TypeByPos(p) : eType(); }

namespace xInternal {

eStandIn::~eStandIn() = default;

const eStandIn* SetStandIn(const eStandIn* next)
{
    const eStandIn* previous = standIn;
    standIn = next;
    return previous;
}

}  // namespace xInternal
}  // namespace xLand
}  // namespace xScene
