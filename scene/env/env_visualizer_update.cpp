// One quant of the weather: particles moved, landed, carried with the
// camera, spawned where they will be seen, all from the visualizer's own
// random sequence.
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_math.h"
#include "scene/env/internal/env_visualizer_stage.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_queries.h"

namespace xScene::xEnvironment {
namespace {

// New rain is looked for this far below the top of the box.
constexpr float kSpawnDepth = 50;
constexpr float kAboveSurface = 0.05f;
constexpr float kFlutter = 0.1f;

}  // namespace

void eVisualizer::Update()
{
    const xInternal::eOwnRandom random(seed_);
    ComputeRegion();
    const bool moved = CameraMoved();
    int wanted = target_;
    for (eParticle& p : particles_) {
        if (p.Alive()) {
            UpdateParticle(p, moved);
            --wanted;
        }
    }
    for (eParticle& p : particles_) {
        if (p.Alive())
            continue;
        if (--wanted < 0)
            break;
        Spawn(p, moved);
    }
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    previousPosition_ = camera.Position();
    previousView_ = camera.XFormMatrix();
}

void eVisualizer::Spawn(eParticle& p, bool moved)
{
    using xInternal::Around;
    using xInternal::Between;
    const float x = Between(box_.min.x, box_.max.x);
    const float y = Between(box_.min.y, box_.max.y);
    if (moved) {
        p.position = Vec3(x, y, Between(box_.min.z, box_.max.z));
    } else {
        // With the camera still, rain starts at the top, where the falling
        // line first comes into view.
        const Vec3 top(x, y, box_.max.z);
        if (!xInternal::EnterView(xRender::cameraPerspective->Frustum(), top, Vec3(x, y, box_.max.z - kSpawnDepth),
                                  &p.position))
            return;
    }
    if (type_ == RAIN) {
        p.velocity.x = Around(0, 0.05f);
        p.velocity.y = Around(0, 0.05f);
        p.velocity.z = -Around(0.7f, 0.3f);
    } else {
        p.velocity.x = Around(0, 0.2f) * speedScale_;
        p.velocity.y = Around(0, 0.2f) * speedScale_;
        p.velocity.z = -Around(0.2f, 0.1f) * speedScale_;
    }
    p.stage = STAGE_AIR;
    p.flags = eParticle::kAlive;
    StartStage(p);
}

void eVisualizer::StartStage(eParticle& p)
{
    const xInternal::eStageBatch* sprite = stages_[p.stage].get();
    if (!sprite) {
        p.flags = 0;
        return;
    }
    p.birth = eQuantImpl::current;
    p.phase = xRnd::randomizer->Next();
    p.lifetime = sprite->AnimationTime();
    const int frames = sprite->FrameCount();
    p.frame = frames > 0 ? uint8_t(xRnd::randomizer->Next() % uint32_t(frames)) : 0;
}

void eVisualizer::UpdateParticle(eParticle& p, bool moved)
{
    if (p.lifetime > 0 && float(eQuantImpl::current - p.birth) / 1000 >= p.lifetime) {
        p.flags = 0;
        return;
    }
    const uint8_t stage = p.stage;
    if (stage == STAGE_AIR) {
        p.position += p.velocity;
        p.position += sway_;
        if (moved)
            Carry(p);
        if (type_ == SNOW && xInternal::UnitDraw() < rndScale_ * kFlutter) {
            p.velocity.x = -p.velocity.x;
            p.velocity.y = -p.velocity.y;
        }
    }
    const bool water = xLand::Water(p.position);
    const float surface = water ? WaterAltitude() : xLand::PrecisedAltitude()(Vec2(p.position.x, p.position.y));
    if (surface > p.position.z) {
        p.position.z = surface + kAboveSurface;
        p.stage = water ? STAGE_WATER : STAGE_GROUND;
    }
    if (p.stage != stage)
        StartStage(p);
}

// The particle keeps its place on the screen: through the previous view to
// the screen and back through the current one. Mirroring the screen x on
// the way would send it to the other side of the view.
void eVisualizer::Carry(eParticle& p) const
{
    p.position = xInternal::CarryWithView(p.position, previousView_, xRender::cameraPerspective->UnxformMatrix());
}

}  // namespace xScene::xEnvironment
