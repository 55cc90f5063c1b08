// The position operators.
#include "flowfx/operator_position.h"

#include <cmath>

#include "flowfx/internal/library_records.h"
#include "flowfx/internal/operator_frame.h"
#include "flowfx/particle.h"
#include "flowfx/random.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xParticleFlow {

namespace {
// Puts a particle at a random point of a ball or cylinder around its emitter, replacing the
// position it had. Load reads the radius first, then the optional keys of the block. Process draws
// a point in local coordinates, turns it onto the emitter's axes with frame.In and adds the
// origin; only the whole ball skips the turn.
constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.14159265f;
constexpr float kDraw = 1.0f / 16777216.0f;
}  // namespace

const eOperator::eInfo* eOperatorPositionSphere::IR_Info() const { return &xRecords::PositionSphere(); }

void eOperatorPositionSphere::Load(xIo::xSdl::eReader& reader)
{
    radius = reader.GetFloat();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("hollow"))
            hollow = reader.GetBool();
        else if (item.IsKey("angle"))
            angle = reader.GetFloat() * kDegree;
    }
}

void eOperatorPositionSphere::Process(eParticle& particle)
{
    const eEmitterFrame frame(particle);
    const float a = AngleDraw();
    float r = radius;
    // A hollow sphere skips this draw, so switching the flag also shifts the draws that follow.
    // The cube crowds points towards the surface, where a ball has more room: u = 0.5 gives 0.875
    // of the radius.
    if (!hollow) {
        const float u = FractionDraw();
        r = (1 - u * u * u) * radius;
    }
    const float t = float(xInternal::Sources()[eParticleSource].Draw());
    // 180 degrees read as radians is π exactly: the whole ball, on the
    // world's axes.
    const bool whole = angle == kPi;
    // Multiplying by kDraw turns the raw draw into a fraction of the angle. With an angle of 45
    // degrees, a draw of 8388608 is one half and gives 22.5 degrees from Z.
    const float theta = whole ? t * kPi * kDraw : t * angle * kDraw;
    Vec3 local(std::cos(a) * std::sin(theta), std::sin(a) * std::sin(theta), std::cos(theta));
    local *= r;
    particle.position = frame.origin + (whole ? local : frame.In(local));
}

const eOperator::eInfo* eOperatorPositionCylinder::IR_Info() const { return &xRecords::PositionCylinder(); }

void eOperatorPositionCylinder::Load(xIo::xSdl::eReader& reader)
{
    radius = reader.GetFloat();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("hollow"))
            hollow = reader.GetBool();
        else if (item.IsKey("height"))
            height = reader.GetFloat();
    }
}

void eOperatorPositionCylinder::Process(eParticle& particle)
{
    const eEmitterFrame frame(particle);
    float r = radius;
    if (!hollow) {
        const float u = FractionDraw();
        // The square does for the disc what the cube does for the ball: u = 0.5 gives 0.75 of the
        // radius. A hollow cylinder keeps the full radius and makes no draw for it.
        r = (1 - u * u) * radius;
    }
    const float a = AngleDraw();
    Vec3 local(r * std::cos(a), r * std::sin(a), 0);
    // A flat disc makes no draw for the height. A negative height is not rejected and places the
    // points below the emitter's plane.
    if (height != 0)
        local.z = FractionDraw() * height;
    particle.position = frame.origin + frame.In(local);
}

}  // namespace xParticleFlow
