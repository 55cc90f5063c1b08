// The motion effects: move, acceleration, vertical acceleration and speed.
#include <cstring>

#include "base/debug.h"
#include "flowfx/birth.h"
#include "flowfx/effect_kinds.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "io/sdl_iterator.h"
#include "io/sdl_token.h"

namespace xParticleFlow {

namespace {
constexpr xDebug::eWhere kBadMoveOption{"effect_quant", 38};
}  // namespace

// The comparison is exact, so "Local_CS" is not taken for "local_cs". Any word other than the two
// names is reported as a reader error at kBadMoveOption, and the branch leaves the flag as it was.
void eEffect_Move::Option(const char* word)
{
    if (std::strcmp(word, "local_cs") == 0)
        local = true;
    else if (std::strcmp(word, "global_cs") == 0)
        local = false;
    else
        xDebug::Error(kBadMoveOption, xIo::xSdl::eReader::defaultError);
}

void eEffect_Move::Load(xIo::xSdl::eReader& reader)
{
    // The coordinate word is optional and stands before the keyed items, so it is consumed here,
    // ahead of the loop. An axis that the block does not name keeps the value it had.
    if (reader.Test(xIo::xSdl::lexIdent))
        Option(reader.GetIdent(true).c_str());
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("x"))
            x = LoadRandomValue(reader);
        else if (item.IsKey("y"))
            y = LoadRandomValue(reader);
        else if (item.IsKey("z"))
            z = LoadRandomValue(reader);
    }
}

void eEffect_Move::DrawVector(float out[3]) const
{
    // The three draws share one random source and run z, y, x. Changing the order would give the
    // axes different numbers from the same source state.
    eRandomSource& source = Draws();
    out[2] = z.Draw(source);
    out[1] = y.Draw(source);
    out[0] = x.Draw(source);
}

void eEffect_Move::Add(float wx, float wy, float wz) const
{
    eParticle& particle = *effectContext.particle;
    // The vector is scaled by dt first, so what follows is the change for this step alone.
    Vec3 w(wx * dt, wy * dt, wz * dt);
    // A local vector is turned into world terms as X·w.x + Y·w.y + Z·w.z with the birth frame's
    // axes. If X points along world y and dt is 0.5, a local (2, 0, 0) adds (0, 1, 0). A particle
    // without a birth record takes the vector as a world one.
    if (local && particle.birth) {
        const Matrix34& frame = particle.birth->frame;
        Vec3 turned = frame.AxisX();
        turned *= w.x;
        // This is a copy, because axis *= scales it in place before the sum; the birth frame
        // itself stays unchanged.
        Vec3 axis = frame.AxisY();
        turned += axis *= w.y;
        axis = frame.AxisZ();
        turned += axis *= w.z;
        w = turned;
    }
    (MovesVelocity() ? particle.velocity : particle.position) += w;
}

void eEffect_Move::Apply()
{
    float v[3];
    DrawVector(v);
    Add(v[0], v[1], v[2]);
}

void eEffect_Move::Interpolate(const eEffectCustom* from)
{
    // With no effect to start from, the blend begins at zero motion.
    float base[3] = {0, 0, 0};
    if (const auto* start = static_cast<const eEffect_Move*>(from))
        start->DrawVector(base);
    float own[3];
    DrawVector(own);
    // The blended vector is applied with this effect's own local flag; the starting effect lends
    // only its numbers.
    Add(Blend(base[0], own[0]), Blend(base[1], own[1]), Blend(base[2], own[2]));
}

void eEffect_AccelerationZ::Apply() { effectContext.particle->velocity.z += value.Draw(Draws()) * dt; }

void eEffect_AccelerationZ::Interpolate(const eEffectCustom* from)
{
    const float base = DrawFrom(from, 0);
    effectContext.particle->velocity.z += Blend(base, value.Draw(Draws())) * dt;
}

void eEffect_Speed::SetSpeed(float speed)
{
    Vec3& v = effectContext.particle->velocity;
    const float length2 = v.Norm2();
    // 1e-10 is the squared length, so the limit is a speed of 1e-5. Below it there is no direction
    // worth keeping and the division could be by zero, so the particle is sent along +Z. Otherwise
    // only the length changes: (3, 0, 4) set to speed 10 has length 5 and becomes (6, 0, 8).
    if (length2 <= 1e-10f)
        v = Vec3(0, 0, speed);
    else
        v *= speed / std::sqrt(length2);
}

void eEffect_Speed::Apply() { SetSpeed(value.Draw(Draws())); }

void eEffect_Speed::Interpolate(const eEffectCustom* from)
{
    // Without a starting effect the blend begins at 0, not at the particle's present speed. The
    // base is drawn in its own statement, ahead of this effect's draw, which fixes the order of
    // the two.
    const float base = DrawFrom(from, 0);
    SetSpeed(Blend(base, value.Draw(Draws())));
}

}  // namespace xParticleFlow
