// The weather's visualizer: made from the parameter, the region it keeps
// its particles in, and whether the camera moved.
#include "scene/env/env_visualizer.h"

#include <cmath>

#include "render/context/camera.h"
#include "loombase/quant.h"
#include "scene/env/internal/env_visualizer_math.h"
#include "scene/env/internal/env_visualizer_stage.h"

namespace xScene::xEnvironment {
namespace {

static_assert(sizeof(eVisualizer::eParticle) == 40);

constexpr float kPi = 3.14159265f;
// Far corners further than this from their near corner are pulled in.
constexpr float kNearReach = 20;
constexpr float kMovedDistance = 0.5f;

}  // namespace

eVisualizer::eVisualizer(float density, const string& fx) : density_(density)
{
    if (fx.empty() || !LoadEffect(fx))
        return;
    particles_.assign(kPoolSize, eParticle{Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), 0, 0, 0, 0, STAGE_AIR, 0});
    ComputeRegion();
}

eVisualizer::~eVisualizer() = default;

const xInternal::eStageBatch* eVisualizer::Stage(int stage) const
{
    return stage >= 0 && stage < STAGE_COUNT ? stages_[stage].get() : nullptr;
}

void eVisualizer::ComputeRegion()
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    xRender::GetFrustumProjection(ground_);
    // Wide views see further: the side lines keep 20 units and a share of
    // the rest that grows with the view angle above 60 degrees.
    const float fov = camera.FOV();
    const float share = fov > kPi / 3 ? (fov - kPi / 3) * 6 / kPi : 0;
    const int sides[2][2] = {{0, 3}, {1, 2}};  // near, far
    for (const auto& side : sides) {
        const Vec3& near = ground_[side[0]];
        Vec3& far = ground_[side[1]];
        Vec3 along = far - near;
        const float d = along.Norm();
        if (d > kNearReach) {
            along.Scale((kNearReach + share * d) / d);
            far = near + along;
        }
    }
    box_.min = box_.max = ground_[0];
    for (const Vec3& p : ground_) {
        box_.min.Set(std::fmin(box_.min.x, p.x), std::fmin(box_.min.y, p.y), std::fmin(box_.min.z, p.z));
        box_.max.Set(std::fmax(box_.max.x, p.x), std::fmax(box_.max.y, p.y), std::fmax(box_.max.z, p.z));
    }
    box_.min.z = std::fmin(box_.min.z, camera.MinHeight());
    box_.max.z = std::fmax(box_.max.z, camera.MaxHeight());
    target_ = xInternal::TargetCount(box_, density_, kPoolSize);
    sway_ = xInternal::Sway(eQuantImpl::current, type_ == SNOW);
}

bool eVisualizer::CameraMoved() const
{
    return (xRender::cameraPerspective->Position() - previousPosition_).Norm2() > kMovedDistance * kMovedDistance;
}

}  // namespace xScene::xEnvironment
