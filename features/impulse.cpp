// The entity function "Impulse".
#include "features/impulse.h"

#include "features/internal/entity_of.h"
#include "features/internal/text_param.h"
#include "loombase/randomizer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_body.h"

namespace xEntity {

namespace {

// Works out a partly random impulse for an entity and applies it: RIX_Call has Compute fill in the
// point and the impulse and hands both to ImpulsiveForce. The draws share one generator, so their
// order is part of the result, and moving one changes what a given generator state produces.
float Draw(const eRandomParameter& range) { return range.Value(*xRnd::randomizer); }

// One raw draw, evenly inside (-1, 1).
float Uniform() { return (float(int32_t(xRnd::randomizer->Next()) - 8388608) + 0.5f) * (1.0f / 8388608.0f); }

}  // namespace

void eEDF_Impulse::RIX_Params(xRix::eServer* server) { RIX_Params(xFeatures::EntityOf(server)); }

void eEDF_Impulse::RIX_Call(xRix::eServer* server) { RIX_Call(xFeatures::EntityOf(server)); }

void eEDF_Impulse::RIX_Params(eEntity*)
{
    const std::pair<const char*, eRandomParameter*> ranges[] = {
        {"up", &up}, {"dir", &dir}, {"cx", &cx}, {"cy", &cy}, {"cz", &cz}, {"fx", &fx},
        {"fy", &fy}, {"fz", &fz}, {"forward", &forward}, {"rnd_dir", &rnd_dir}};
    for (const auto& [name, range] : ranges)
        xFeatures::RangeParam(name, *range);
    xRix::Param("no_position", no_position);
    xRix::Param("com", com);
}

void eEDF_Impulse::RIX_Call(eEntity* entity)
{
    if (!entity)
        return;
    Vec3 point, impulse;
    Compute(entity, point, impulse);
    ImpulsiveForce(entity, point, impulse);
}

void eEDF_Impulse::Compute(eEntity* entity, Vec3& point, Vec3& impulse) const
{
    eNotifyScript& notify = eNotifyScript::Current();
    // The point is chosen in rising priority: the entity's position, the script's "position"
    // unless no_position is set, then the centre of mass if com is set and a body is available.
    point = entity->Position();
    Vec3 value;
    if (!no_position && notify.GetMember("position", value))
        point = value;
    if (com && xPhysics::SimulationTry(entity, SR_FORCED, "Impulse use ComPosition"))
        if (const xPhysics::eRigidBody* body = xPhysics::RigidBody(entity))
            point = body->ComPosition();
    // Separate declarations fix the order z, y, x; as constructor arguments the draws would have
    // no guaranteed order.
    const float z = Draw(cz), y = Draw(cy), x = Draw(cx);
    point = point + Vec3(x, y, z);
    Vec3 direction(0, 0, 1);
    if (notify.GetMember("direction", value))
        direction = value;
    const float along = Draw(dir);
    const float upwards = Draw(up);
    const float u1 = Uniform(), u2 = Uniform(), u3 = Uniform();
    Vec3 random(u3, u2, u1);
    const float spread = Draw(rnd_dir);
    // Rescaled so that the random part has length spread whatever was drawn. A vector too short to
    // normalise is replaced by one along z.
    if (random.Norm2() > 1e-10f)
        random.Scale(spread / random.Norm());
    else
        random = Vec3(0, 0, spread);
    const Vec3 ahead = Vec3(entity->Forward()).Scale(Draw(forward));
    // The direction is not normalised, so its length counts: (0, 0, 2) with a dir of 3 adds 6
    // along z. Scale changes its vector, hence the copy.
    const Vec3 velocity = Vec3(direction).Scale(along) + random + ahead + Vec3(0, 0, upwards);
    const float mass = Mass(entity);
    const float pz = Draw(fz), py = Draw(fy), px = Draw(fx);
    // Only the velocity part grows with mass: mass 10, velocity (0, 0, 2) and force (1, 0, 0) give
    // (1, 0, 20).
    impulse = Vec3(velocity).Scale(mass) + Vec3(px, py, pz);
}

}  // namespace xEntity
