// The sprite shape's batches writing one particle's quad.
#include <algorithm>
#include <cmath>

#include "flowfx/birth.h"
#include "flowfx/channel.h"
#include "flowfx/effect_channels.h"
#include "flowfx/particle.h"
#include "flowfx/shape_sprite.h"
#include "render/bitmap/bitmap.h"
#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_render_info.h"
#include "scene/scene/scene_fog.h"

namespace xParticleFlow {

namespace {

// Turns a queued particle into the four vertices of its quad. Add runs the effects itself, since
// Paint only queues, and takes frame, colour and transform from the channels they leave. Placement
// builds a matrix for the shape's orientation, using TraceMatrix for the one along the velocity,
// and SpriteColour works in the particle's opacity. The last frame value is cached in the
// orientation block that the shape's targets share, so the sprite is re-indexed only when the
// value changes.
uint8_t Scaled(uint8_t channel, float factor) { return uint8_t(std::min(255.0f, float(channel) * factor)); }

// The placement by the orientation: a matrix, or (horizontal) none.
bool Placement(const eOrientation& block, const eParticle& particle, const xRender::xSprite::eSprite& sprite,
               Matrix34& out)
{
    switch (block.mode) {
    case eOrientation::billboard:
        out = xRender::cameraPerspective ? xRender::cameraPerspective->UnpitchMatrix() : Matrix34::ID;
        out.Position() += particle.position;
        return true;
    case eOrientation::trace:
        TraceMatrix(particle.position, particle.velocity, float(sprite.Width()), out);
        return true;
    case eOrientation::axisX:
    case eOrientation::axisY:
    case eOrientation::axisZ: {
        // The birth frame is used as it stands for axisX; the other two modes swap the wanted axis
        // into another place. Without a birth the world axes serve. The position is always the
        // particle's, not that of the frame.
        out = particle.birth ? particle.birth->frame : Matrix34::ID;
        if (block.mode == eOrientation::axisY)
            std::swap(out.AxisY(), out.AxisZ());
        else if (block.mode == eOrientation::axisZ)
            std::swap(out.AxisX(), out.AxisZ());
        out.Position() = particle.position;
        return true;
    }
    // Horizontal ends here with out unwritten, so the caller must not read the matrix after a
    // false result.
    default:
        return false;
    }
}

}  // namespace

void TraceMatrix(const Vec3& position, const Vec3& velocity, float width, Matrix34& out)
{
    Vec3 end = velocity;
    const float length2 = end.Norm2();
    // Only the direction of the velocity counts: with width 2, a velocity of (0, 4, 0) is scaled
    // by 0.025 to (0, 0.1, 0). The first branch also keeps the division away from zero.
    if (length2 <= 1e-10f)
        end = Vec3(0, 0, 0.05f * width);
    else
        end *= 0.05f * width / std::sqrt(length2);
    end += position;
    xRender::CalcTraceMatrix(position, end, width, &out);
}

eRGBAColor SpriteColour(eRGBAColor colour, uint16_t blendMode, uint8_t opacity)
{
    const float a = float(opacity) / 255;
    // With opacity 51 the factor is 0.2, so (200, 100, 50, 255) becomes (40, 20, 10, 51) under ADD
    // but (200, 100, 50, 51) under BLEND.
    if (blendMode == xRender::xMaterial::ADD || blendMode == xRender::xMaterial::MOD2X) {
        colour.r = Scaled(colour.r, a);
        colour.g = Scaled(colour.g, a);
        colour.b = Scaled(colour.b, a);
    }
    colour.a = Scaled(colour.a, a);
    return colour;
}

bool FrameChanged(eOrientation& block, float frame)
{
    // The cache starts at 0, so a first value of 0 counts as unchanged and the sprite keeps the
    // index it has.
    if (frame == block.frame)
        return false;
    block.frame = frame;
    return true;
}

void eSpriteBatch::PrimitiveHook(xRender::ePrimitive& primitive) const
{
    if (xScene::FogEnabled())
        xRender::P_FOGOFWAR_TYPE.Set(primitive.Material(), 1);
}

void eSpriteBatch::Add(const void* item) const
{
    auto& particle = *static_cast<eParticle*>(const_cast<void*>(item));
    eShape::RenderEffects(particle);
    xRender::xSprite::eVertex* vertices = buffer;
    // The buffer moves on by one quad before anything is written, leaving the next call its place;
    // the local pointer keeps the start of this one.
    buffer += 4;
    if (xRender::cameraPerspective) {
        // The batch keeps the smallest depth among the particles added to it.
        const float near = xRender::cameraPerspective->GetDepth(particle.position);
        if (near < depth)
            depth = near;
    }
    const float frame = ChannelSet(chFrame) ? ChannelValue(ChannelId(chFrame)) : 0;
    xRender::xMaterial::eMaterial* material = sprite->Material();
    // Values from 0 up are looked up as tau, negative ones as a time with the sign dropped: -0.5
    // asks for time 0.5.
    if (FrameChanged(*orientation, frame))
        if (const xRender::xBitmap::eBitmap* bitmap = material->Bitmap(0)) {
            // Setting a new index also lets the sprite take its frame.
            sprite->FrameIndex(frame >= 0 ? bitmap->GetFrameIndexByTau(frame) : bitmap->GetFrameIndexByTime(-frame));
        }
    // Read after the index is set, so that it describes the frame this particle shows.
    xRender::xSprite::eRenderInfo info = xRender::xSprite::RenderInfo(*sprite, true);
    const uint32_t applied = AppliedChannels();
    eRGBAColor colour = xColors::WHITE;
    if (applied & ChannelGroups().colour)
        colour = ApplyColorChannels(colour);
    info.color = SpriteColour(colour, material->BlendMode(), particle.opacity);
    Matrix34 placement;
    const bool placed = Placement(*orientation, particle, *sprite, placement);
    // Used only when Placement gave no matrix: a horizontal quad lies 0.05 above its particle, so
    // z = 2 is drawn at 2.05.
    Vec3 raised = particle.position;
    raised.z += 0.05f;
    if (applied & ChannelGroups().anyTransform) {
        Matrix34 transform = ApplyTransformChannels(Matrix34::ID);
        if (placed) {
            Matrix34 both;
            both.SetMultiply(transform, placement);
            transform = both;
        } else {
            // Only the position is added here, so the turn and scale from the channels still shape
            // the horizontal quad.
            transform.Position() += raised;
        }
        xRender::xSprite::Corners(info, &transform, vertices);
    } else if (placed) {
        xRender::xSprite::Corners(info, &placement, vertices);
    } else {
        Matrix34 at = Matrix34::ID;
        at.Position() = raised;
        xRender::xSprite::Corners(info, &at, vertices);
    }
}

}  // namespace xParticleFlow
