// The weather painted: the particles on the screen go to their stage's
// batch as quads, one primitive a stage; "v_weather" shows the region.
#include "base/color.h"
#include "geometry/matrix34.h"
#include "render/context/camera.h"
#include "render/draw/line.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_settings.h"
#include "scene/env/internal/env_visualizer_stage.h"

namespace xScene::xEnvironment {

namespace xInternal {
xSet::eSet<int32_t> showWeather("v_weather", 0);
}  // namespace xInternal

namespace {

// Particles this far outside the screen still count as on it.
constexpr float kScreenReach = 1.1f;
constexpr float kShortest2 = 1e-10f;

// The quad of a particle in strip order: the sprite's rectangle around
// the position, spanned by the two axes.
void Corners(const Vec3& at, const Vec3& across, const Vec3& up, float halfWidth, float halfHeight, Vec3 corners[4])
{
    const float xs[4] = {-halfWidth, -halfWidth, halfWidth, halfWidth};
    const float ys[4] = {-halfHeight, halfHeight, -halfHeight, halfHeight};
    for (int i = 0; i < 4; ++i)
        corners[i].SetDisplaceTUV(at, across, xs[i], up, ys[i]);
}

}  // namespace

void eVisualizer::Paint()
{
    painted_ = 0;
    if (particles_.empty())
        return;
    if (xInternal::showWeather.Value() != 0)
        PaintDebug();
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Matrix34& unpitch = camera.UnpitchMatrix();
    for (auto& stage : stages_)
        if (stage)
            stage->Begin();
    for (const eParticle& p : particles_) {
        if (!p.Alive())
            continue;
        ++painted_;
        const Vec3 screen = camera.Xform(p.position);
        if (screen.x < -kScreenReach || screen.x > kScreenReach || screen.y < -kScreenReach || screen.y > kScreenReach)
            continue;
        xInternal::eStageBatch* batch = stages_[p.stage].get();
        if (!batch)
            continue;
        Vec3 across = Vec3::I, up = Vec3::J;
        if (p.stage == STAGE_AIR && type_ == RAIN) {
            // Along the direction of motion, facing the eye as well as it can.
            up = p.velocity + sway_;
            if (up.Norm2() <= kShortest2)
                up = Vec3::K;
            up.Unify();
            across.SetCross(up, camera.Parameters().Direction);
            if (across.Unify() == 0)
                across = camera.Parameters().Right;
        } else if (p.stage == STAGE_AIR) {
            across = unpitch.AxisX();
            up = unpitch.AxisY();
        }
        Vec3 corners[4];
        Corners(p.position, across, up, batch->HalfWidth(), batch->HalfHeight(), corners);
        batch->Add(corners);
    }
    for (auto& stage : stages_)
        if (stage)
            stage->End();
}

void eVisualizer::PaintDebug() const
{
    {
        const xRender::xLine::eLiner box(xRender::L_ENTITY, true);
        Matrix34 centre = Matrix34::ID;
        centre.Position() = box_.min + (box_.max - box_.min) / 2;
        xRender::DrawBox((box_.max - box_.min) / 2, centre, xColors::WHITE, box);
    }
    const xRender::xLine::eLiner outline(xRender::L_DEBUG, true);
    for (int i = 0; i < 4; ++i)
        outline.Add(ground_[i], ground_[(i + 1) % 4], xColors::YELLOW);
}

}  // namespace xScene::xEnvironment
