// The skeleton shape's paint: the particle's instance posed by its frame
// channel, placed by the orientation and transform channels, coloured by
// the colour channels and rendered.
#include <utility>

#include "flowfx/birth.h"
#include "flowfx/channel.h"
#include "flowfx/effect_channels.h"
#include "flowfx/particle.h"
#include "flowfx/shape_skeleton.h"
#include "render/context/camera.h"
#include "render/context/paint_targets.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_render_info.h"

namespace xParticleFlow {

namespace {
// Paint sets matrix and colour afresh for each particle and renders at once, because one instance
// may serve many particles in a frame. RenderEffects must come first, as pose, transform and
// colour are read from the channels it leaves. The view overrides are globals, cleared on entry
// and again after rendering, so that one particle's translucency does not reach what is drawn
// next.
constexpr uint32_t kTranslucentOverride = 0x104;

void ClearOverrides()
{
    xView::currentLOD = nullptr;
    xView::ri_override = xView::eRenderInfo();
}

// Turns every row by π about the x axis: y and z negated.
void TurnAboutX(Matrix34& m)
{
    // Rows lie three floats apart and all four are handled, the last one included: a row (1, 2, 3)
    // becomes (1, -2, -3).
    for (int row = 0; row < 4; ++row) {
        m.e[row * 3 + 1] = -m.e[row * 3 + 1];
        m.e[row * 3 + 2] = -m.e[row * 3 + 2];
    }
}
}  // namespace

void eShapeSkeleton::Paint(eParticle& particle)
{
    ClearOverrides();
    RenderEffects(particle);
    if (!template_)
        return;
    eSkeleton* instance = InstanceOf(particle);
    if (!animation_.empty() && instance->Animations()) {
        // The channel is a fraction of the animation's length: 0.5 with a last frame of 40 sets
        // frame 20. An unset channel poses the first frame.
        const float f = ChannelSet(chFrame) ? ChannelValue(ChannelId(chFrame)) : 0;
        if (xBone::eAnimation* animation = instance->Animations()->Animation(animation_))
            instance->Animations()->Operation(animation_, xBone::ANM_APPLY | xBone::ANM_SET_FRAME,
                                              f * animation->LastFrame(), xBone::eAnimationEventId());
    }
    const uint32_t applied = AppliedChannels();
    const bool transformed = (applied & ChannelGroups().anyTransform) != 0;
    Matrix34 transform = transformed ? ApplyTransformChannels(Matrix34::ID) : Matrix34::ID;
    Matrix34 orientation = Matrix34::ID;
    // Only the directions of the birth frame are wanted, so its position is cleared and the
    // particle's own is added later. A particle without a birth keeps the identity.
    if (orientation_ == origin && particle.birth) {
        orientation = particle.birth->frame;
        std::swap(orientation.AxisX(), orientation.AxisZ());
        orientation.Position() = Vec3(0, 0, 0);
    } else if (orientation_ == billboard) {
        TurnAboutX(transform);
        if (xRender::cameraPerspective)
            orientation = xRender::cameraPerspective->UnpitchMatrix();
        orientation.AxisY() = -orientation.AxisY();
        orientation.Position() = Vec3(0, 0, 0);
    }
    Matrix34 placement;
    placement.SetMultiply(transform, orientation);
    // Added after the product, so that neither the channels nor the orientation turn or scale the
    // particle's position.
    placement.Position() += particle.position;
    eRGBAColor colour = xColors::WHITE;
    if (applied & ChannelGroups().colour)
        colour = ApplyColorChannels(colour);
    instance->Color(colour);
    instance->MatrixWorld(placement);
    // Full alpha leaves the overrides empty; anything lower, even 254, moves the instance to the
    // alpha layer with that alpha.
    if (colour.a != 255) {
        xView::ri_override.color.a = colour.a;
        xView::ri_override.flags |= kTranslucentOverride;
        xView::ri_override.layer = xRender::L_ALPHA;
    }
    xRender::paintTargets = xRender::PT_SCENE;
    instance->Render();
    xRender::paintTargets = 0;
    ClearOverrides();
}

}  // namespace xParticleFlow
