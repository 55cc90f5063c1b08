// The speed operators.
#include "flowfx/operator_speed.h"

#include <cmath>

#include "flowfx/birth.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/internal/operator_frame.h"
#include "flowfx/particle.h"
#include "flowfx/view.h"
#include "io/sdl_iterator.h"
#include "io/sdl_token.h"

namespace xParticleFlow {

namespace {
// Adds to a particle's velocity, so several of these operators in a row sum up. Radial and tangent
// derive their direction from the particle's current position and therefore depend on any operator
// that placed it earlier; the cone uses only the emitter's axes, and the owner operator adds the
// emitting view's velocity. The two loading helpers also serve the force operators.
constexpr float kDegree = 0.017453292f;
}  // namespace

void LoadOptionalValue(xIo::xSdl::eReader& reader, eRandomValue& value)
{
    // A text covers forms such as "1 3". When the next token is neither, nothing is read and the
    // caller's default stands.
    if (reader.Test(xIo::xSdl::lexFloat) || reader.Test(xIo::xSdl::lexString))
        value = LoadRandomValue(reader);
}

const eOperator::eInfo* eOperatorSpeedRadial::IR_Info() const { return &xRecords::SpeedRadial(); }

void LoadValueAndApplication(xIo::xSdl::eReader& reader, eRandomValue& value, int32_t& application)
{
    // The value comes by position, before the block, so it must be read before the keys are
    // walked. Without an "application" key the caller's value stays as it was.
    LoadOptionalValue(reader, value);
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (item.IsKey("application"))
            application = ApplicationNamed(reader.GetIdent(false).c_str());
}

void eOperatorSpeedRadial::Load(xIo::xSdl::eReader& reader) { LoadValueAndApplication(reader, speed, application); }

void eOperatorSpeedRadial::Process(eParticle& particle)
{
    // Tested before anything is drawn, so an unknown application leaves the random sequence alone
    // too.
    if (application != eApplyOrigin && application != eApplyAxis)
        return;
    const eEmitterFrame frame(particle);
    const bool fromAxis = application == eApplyAxis;
    Vec3 direction;
    // A particle within 1e-5 of the origin or axis has no direction away from it. It then gets a
    // random one: across Z for the axis, or anywhere on the sphere for the origin.
    if (!RadialDirection(particle.position, frame, fromAxis, direction))
        direction = fromAxis ? PerpendicularDirection(frame.z) : frame.In(SphereDirection());
    // A velocity of (0, 0, 1) with direction (1, 0, 0) and speed 3 becomes (3, 0, 1).
    particle.velocity.DisplaceU(direction, speed.Draw(xInternal::Sources()[eParticleSource]));
}

const eOperator::eInfo* eOperatorSpeedTangent::IR_Info() const { return &xRecords::SpeedTangent(); }

void eOperatorSpeedTangent::Load(xIo::xSdl::eReader& reader) { LoadOptionalValue(reader, speed); }

void eOperatorSpeedTangent::Process(eParticle& particle)
{
    // The direction holds for the present position only. Run once at birth, this sends the
    // particle off in a straight line; circling needs a fresh direction as it moves.
    const Vec3 direction = TangentDirection(particle.position, eEmitterFrame(particle));
    particle.velocity.DisplaceU(direction, speed.Draw(xInternal::Sources()[eParticleSource]));
}

const eOperator::eInfo* eOperatorSpeedCone::IR_Info() const { return &xRecords::SpeedCone(); }

void eOperatorSpeedCone::Load(xIo::xSdl::eReader& reader)
{
    LoadOptionalValue(reader, speed);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The block gives degrees and the field holds radians: 15 becomes about 0.262.
        if (item.IsKey("angle"))
            angle = reader.GetFloat() * kDegree;
        else if (item.IsKey("hollow"))
            hollow = reader.GetBool();
    }
}

void eOperatorSpeedCone::Process(eParticle& particle)
{
    const float a = AngleDraw();
    // A hollow cone takes the full angle and skips this draw. With the default of about 30
    // degrees, a fraction of 0.5 gives 15 degrees from Z, so the local direction has z of about
    // 0.966.
    const float theta = hollow ? angle : FractionDraw() * angle;
    const float sinTheta = std::sin(theta);
    const Vec3 local(std::cos(a) * sinTheta, std::sin(a) * sinTheta, std::cos(theta));
    const Vec3 direction = eEmitterFrame(particle).In(local);
    particle.velocity.DisplaceU(direction, speed.Draw(xInternal::Sources()[eParticleSource]));
}

const eOperator::eInfo* eOperatorSpeedOwner::IR_Info() const { return &xRecords::SpeedOwner(); }

void eOperatorSpeedOwner::Process(eParticle& particle)
{
    // Without a birth record or an owning view there is no velocity to inherit, and the particle
    // keeps its own.
    if (particle.birth && particle.birth->owner)
        particle.velocity += particle.birth->owner->Velocity();
}

}  // namespace xParticleFlow
