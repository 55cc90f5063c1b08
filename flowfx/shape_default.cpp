// The default shape's cross and direction arrow.
#include <cmath>

#include "flowfx/channel.h"
#include "flowfx/effect_channels.h"
#include "flowfx/internal/library_settings.h"
#include "flowfx/particle.h"
#include "flowfx/shape.h"
#include "render/context/operation_id.h"
#include "render/draw/line.h"

namespace xParticleFlow {

namespace {

// Draws a particle as plain lines: a small cross or, when the direction setting is on and the
// particle moves, an arrow along its velocity. Paint runs the effects first, then asks which
// channels they applied and takes the transform and colour from those. The transform reaches only
// the cross; the arrow is built from position, velocity and colour.
constexpr float kCross = 0.06f;
constexpr float kShortest = 1.6f;

Vec3 Scaled(Vec3 v, float k) { return v *= k; }
Vec3 Sum(Vec3 a, const Vec3& b) { return a += b; }

bool AtRest(const Vec3& v)
{
    return std::fabs(v.x) <= 0.00001f && std::fabs(v.y) <= 0.00001f && std::fabs(v.z) <= 0.00001f;
}

void Cross(const xRender::xLine::eLiner& liner, const eParticle& particle, const Matrix34* transform,
           eRGBAColor colour)
{
    Vec3 ends[4] = {{0, 0, kCross}, {0, 0, -kCross}, {0, kCross, 0}, {0, -kCross, 0}};
    for (Vec3& end : ends) {
        // The ends are still relative to the particle here, so the transform turns and scales the
        // cross about the particle's centre; adding the position first would swing it about the
        // world origin.
        if (transform)
            end.Xform(*transform);
        end += particle.position;
    }
    liner.Add(ends[0], ends[1], colour);
    liner.Add(ends[2], ends[3], colour);
}

void Arrow(const xRender::xLine::eLiner& liner, const eParticle& particle, eRGBAColor colour)
{
    Vec3 v = particle.velocity;
    const float length2 = v.Norm2();
    // A slow particle still gets a visible arrow: speed 0.4 is scaled by 4 up to 1.6, which puts
    // the tail 0.064 behind the tip. The first branch keeps a near-zero length out of the
    // division.
    if (length2 <= 1e-10f)
        v = Vec3(0, 0, kShortest);
    else if (length2 < kShortest * kShortest)
        v *= kShortest / std::sqrt(length2);
    const Vec3& tip = particle.position;
    Vec3 tail = Scaled(v, -0.04f);
    tail += tip;
    liner.Add(tail, tip, colour);
    Vec3 shaft = tip;
    shaft -= tail;
    const float h = 0.2f * shaft.Norm();
    const Vec3 n = Scaled(shaft, 1 / shaft.Norm());
    // Each head line is a sideways or vertical unit step minus the shaft direction, so it leans
    // back from the tip. For n = (1, 0, 0) they are (-1, -1, 0), (-1, 1, 0), (-1, 0, 1) and (-1,
    // 0, -1), then shortened to a fifth of the shaft.
    const Vec3 heads[4] = {
        {n.y - n.x, -n.x - n.y, 0},
        {-n.x - n.y, n.x - n.y, 0},
        {-n.x, -n.y, 1 - n.z},
        {-n.x, -n.y, -1 - n.z},
    };
    for (const Vec3& head : heads)
        liner.Add(tip, Sum(tip, Scaled(head, h)), colour);
}

}  // namespace

void eShapeDefault::Paint(eParticle& particle)
{
    RenderEffects(particle);
    const uint32_t applied = AppliedChannels();
    Matrix34 transform;
    const bool transformed = (applied & ChannelGroups().anyTransform) != 0;
    if (transformed)
        transform = ApplyTransformChannels(Matrix34::ID);
    eRGBAColor colour = xColors::WHITE;
    if (applied & ChannelGroups().colour)
        colour = ApplyColorChannels(colour);
    const xRender::xLine::eLiner liner(xRender::L_ENTITY, false);
    if (!xSettings::ShowDirection().Value() || AtRest(particle.velocity))
        Cross(liner, particle, transformed ? &transform : nullptr, colour);
    else
        Arrow(liner, particle, colour);
}

}  // namespace xParticleFlow
