// The halo view: its visibility, easing and scale.
#include "scene/view/view_halo.h"

#include <algorithm>
#include <cmath>

#include "base/set.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/context/render_random.h"
#include "render/effect/occlusion.h"
#include "render/sprite/sprite.h"
#include "scene/entity/entity_volume.h"
#include "scene/scene/scene_trace.h"
#include "scene/view/view_halo_layer.h"

namespace {

// Traces per second of quant time without occlusion queries.
constexpr double kTracePeriod = 1000.0 / 15.0;
// Keeps the occlusion query's sphere from shrinking to nothing when the pixel radius is tiny or
// zero.
constexpr float kLeastRadius = 0.05f;
constexpr float kHiddenFactor = 1e-5f;
// Hits this close to the start are ignored, so the surface a halo sits on does not hide it.
constexpr float kHitDistance = 0.002f;

// The largest change of intensity per placing, not per second: at 0.3 a halo goes 0, 0.3, 0.6,
// 0.9, 1.
xSet::eSet<float> haloScaleSpeed("r_haloScaleSpeed", 0.3f);

// Null where culling is unavailable, so users of detector_ test it first.
xRender::xOcclusion::eDetector* NewDetector()
{
    return xRender::xOcclusion::cullingAvailable ? new xRender::xOcclusion::eDetector : nullptr;
}

Vec3 ToPixels(const Vec3& world)
{
    return xRender::eCamera::Xform(world, *xRender::cameraPerspective, *xRender::cameraParallel);
}

bool StopsBullets(const xEntity::eVolume* volume) { return volume->Able(xEntity::VA_BULLET); }

}  // namespace

eHaloView::eHaloView() : detector_(NewDetector()) {}

// Members left out of this list take their defaults, so a copy starts hidden and untraced whatever
// the state of its source.
eHaloView::eHaloView(const eHaloView& other)
    : eSpriteView(other), screenOcclusionRadius_(other.screenOcclusionRadius_), detector_(NewDetector())
{
}

eHaloView::~eHaloView()
{
    if (detector_)
        detector_->Release();
}

void eHaloView::MakeInstance(const eResource* source, unsigned long key)
{
    eSpriteView::MakeInstance(source, key);
    // Set after the base copy, so that the source's orientation and layer cannot replace them. The
    // source must itself be a halo, as the cast below is unchecked.
    Orient(O_BILLBOARD);
    Layer(xRender::L_HALO);
    screenOcclusionRadius_ = static_cast<const eHaloView*>(source)->screenOcclusionRadius_;
}

void eHaloView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("screen_occlusion_radius")) {
        item.Reader() >> screenOcclusionRadius_;
        return;
    }
    // At the closing of the block these override any orientation or layer read from it, before the
    // sprite view handles the same closing.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        Orient(O_BILLBOARD);
        Layer(xRender::L_HALO);
    }
    eSpriteView::LoadIt(item);
}

eResource* eHaloView::NewObject(unsigned long) const { return new eHaloView; }

float eHaloView::TracedVisibility(const Vec3& point)
{
    xScene::eTraceRayFilter filter;
    filter.entities = {&xScene::TRF_USER_VISIBLE, &xScene::TRF_ENTITY_VISIBLE};
    filter.volumes = {&StopsBullets};
    const xScene::eTraceHits hits = xScene::TraceRay(point, xRender::cameraPerspective->Origin(), filter, nullptr);
    for (const xScene::eTraceHit& hit : hits)
        if (hit.distance > kHitDistance)
            return 0;
    return 1;
}

float eHaloView::Target(const Vec3& position, const Vec3& centre) const
{
    if (xRender::xOcclusion::cullingAvailable && detector_) {
        // The world radius seen the occlusion radius to the right on the
        // screen, at the halo's height.
        Vec3 aside = ToPixels(position);
        // The pixel radius becomes a world radius by stepping sideways on the screen and
        // projecting back to the halo's own height. The offset plays no part in this; it only
        // moves the sphere that is tested.
        aside.x += screenOcclusionRadius_;
        aside = xRender::cameraParallel->Xform(aside);
        xRender::cameraPerspective->UnXform(aside, position.z);
        const float radius = std::max((aside - position).Norm(), kLeastRadius);
        return detector_->Culled(centre, radius) ? 0.0f : 1.0f;
    }
    const double now = eQuantImpl::current;
    if (!tracing_) {
        // Started out of step with the other halos, from the render
        // generator: painting never moves the game's sequence.
        const xRender::eRenderRandom scope;
        // A draw of 8388608 adds half a period, so the second trace comes about 33 ms after the
        // first one, which is made at once.
        nextTrace_ = now + kTracePeriod * (xRnd::randomizer->Next() / 16777216.0);
        tracing_ = true;
        ++traces_;
        return TracedVisibility(centre);
    }
    // Between traces the last answer stands, and easing continues towards it.
    if (now < nextTrace_)
        return target_;
    // Advanced from the scheduled time and not from now, which keeps the halo's random offset from
    // the others.
    nextTrace_ += kTracePeriod;
    ++traces_;
    return TracedVisibility(centre);
}

// Though const, each call moves the easing on one step, so the number of calls sets the speed of
// the fade.
bool eHaloView::GetMatrix(Matrix34* m, Matrix34*& extra) const
{
    const Vec3 position = m->Position();
    Vec3 centre = position;
    centre += Offset();
    target_ = Target(position, centre);
    const float step = haloScaleSpeed.Value();
    intensity_ += std::clamp(target_ - intensity_, -step, step);
    float factor = intensity_;
    if (Flag(F_USE_DIRECTION)) {
        // A halo at the eye faces along +Z.
        Vec3 toHalo = position - xRender::cameraPerspective->Origin();
        toHalo.Unify();
        const Vec3& axis = m->AxisX();
        // The clamped cosine between the two directions: 0.5 at 60 degrees, 0 from 90 onwards.
        factor *= std::clamp(toHalo.x * axis.x + toHalo.y * axis.y + toHalo.z * axis.z, 0.0f, 1.0f);
    }
    if (Flag(F_CONSTANT_SIZE) && Sprite()) {
        const float half = Sprite()->Width() * 0.5f;
        Vec3 side = xRender::cameraPerspective->UnpitchMatrix().AxisX();
        side.Scale(half);
        side += centre;
        const Vec3 at = ToPixels(centre);
        const Vec3 besides = ToPixels(side);
        // Undoes the camera's scaling: if a half width of 16 spans 8 pixels, k is 2 and the sprite
        // spans 16 again.
        const float k = half / (besides.x - at.x);
        // The screen's size, as the parallel camera took it from the screen.
        const float width = xRender::cameraParallel->ViewPortSize().x;
        const float height = xRender::cameraParallel->ViewPortSize().y;
        // a is negative past the left or top edge, b positive past the right or bottom. With half
        // 16 and the centre 4 pixels outside, edge is 0.25 and the halo keeps 0.75 of its size;
        // from 16 pixels on it is gone.
        const float a = std::min(at.x, at.y);
        const float b = std::max(at.x - width, at.y - height);
        const float edge = a < 0 ? std::min(-a / half, 1.0f) : b > 0 ? std::min(b / half, 1.0f) : 0.0f;
        factor *= k * (1 - edge);
    }
    // Tested before the base call, so a hidden halo leaves the caller's matrix untouched.
    if (std::fabs(factor) < kHiddenFactor)
        return false;
    eSpriteView::GetMatrix(m, extra);
    // The base's rotation is discarded, leaving a pure scale by the factor.
    m->Rotation() = Matrix33::ID;
    m->Rotation().Scale(factor);
    return true;
}
