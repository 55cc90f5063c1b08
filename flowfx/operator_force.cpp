// The force operators.
#include "flowfx/operator_force.h"

#include <cmath>

#include "flowfx/internal/library_records.h"
#include "flowfx/internal/operator_frame.h"
#include "flowfx/operator_speed.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "io/sdl_reader.h"
#include "scene/env/env_wind.h"

namespace xParticleFlow {

// Acts on one particle at a time over the frame time dt: damping scales its velocity, while wind,
// attraction and tangent move its position directly and leave the velocity as it was. Load reads
// an operator's parameters, and Process applies them. The wind factor and the two strengths are
// taken with Draw on the particle source in each Process call, so they can differ from particle to
// particle.
const eOperator::eInfo* eOperatorForceDamping::IR_Info() const { return &xRecords::ForceDamping(); }

void eOperatorForceDamping::Load(xIo::xSdl::eReader& reader) { tau = reader.GetFloat(); }

void eOperatorForceDamping::Process(eParticle& particle)
{
    // The default cachedDt of -1 makes the first call with a real frame time compute the factor.
    // With tau 0.5 and dt 0.1 it is e^(-0.2), about 0.819, and the exponential is then shared by
    // all particles of the frame. The cache is keyed on dt alone, so a tau changed later takes
    // effect only when dt changes too.
    if (dt != cachedDt) {
        cachedDt = dt;
        // A time constant of 0 or less (or not a number) has no factor:
        // the particle stops.
        factor = tau > 0 ? std::exp(-dt / tau) : 0.0f;
        ++computed;
    }
    particle.velocity *= factor;
}

const eOperator::eInfo* eOperatorForceWind::IR_Info() const { return &xRecords::ForceWind(); }

void eOperatorForceWind::Load(xIo::xSdl::eReader& reader)
{
    // The number is optional, so it is tested for before it is read; without it the factor keeps
    // its default {1, 0}.
    if (reader.Test(xIo::xSdl::lexFloat))
        factor = LoadRandomValue(reader);
}

void eOperatorForceWind::Process(eParticle& particle)
{
    const float k = factor.Draw(xInternal::Sources()[eParticleSource]);
    particle.position.DisplaceU(xScene::xEnvironment::WindSpeed(), dt * k);
}

const eOperator::eInfo* eOperatorForceAttraction::IR_Info() const { return &xRecords::ForceAttraction(); }

void eOperatorForceAttraction::Load(xIo::xSdl::eReader& reader)
{
    LoadValueAndApplication(reader, strength, application);
}

void eOperatorForceAttraction::Process(eParticle& particle)
{
    const eEmitterFrame frame(particle);
    // With "axis" the target slides along Z to the particle's own height, so the pull has no part
    // along the axis. For an emitter at 0 with Z up and a particle at (3, 0, 4), the target is (0,
    // 0, 4) and the direction (-1, 0, 0).
    Vec3 target = frame.origin;
    // Any application but "axis" pulls towards the emitter.
    if (application == eApplyAxis)
        target.DisplaceU(frame.z, Dot(particle.position - frame.origin, frame.z));
    Vec3 direction = target - particle.position;
    // A particle within 1e-5 of its target (1e-10 squared) has no usable direction, and dividing
    // by that length could give infinities or NaN. It gets a random direction across Z instead.
    const float length2 = direction.Norm2();
    if (length2 <= 1e-10f)
        direction = PerpendicularDirection(frame.z);
    else
        direction /= std::sqrt(length2);
    particle.position.DisplaceU(direction, strength.Draw(xInternal::Sources()[eParticleSource]) * dt);
}

const eOperator::eInfo* eOperatorForceTangent::IR_Info() const { return &xRecords::ForceTangent(); }

void eOperatorForceTangent::Load(xIo::xSdl::eReader& reader) { LoadOptionalValue(reader, strength); }

void eOperatorForceTangent::Process(eParticle& particle)
{
    const Vec3 direction = TangentDirection(particle.position, eEmitterFrame(particle));
    particle.position.DisplaceU(direction, strength.Draw(xInternal::Sources()[eParticleSource]) * dt);
}

}  // namespace xParticleFlow
