// The light view and its blind test.
#include "scene/view/view_light.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/context/camera.h"

namespace {

constexpr xDebug::eWhere kBadRadius{"view_light", __LINE__};

uint8_t ToByte(float x) { return static_cast<uint8_t>(std::clamp(x * 255.0f, 0.0f, 255.0f)); }

}  // namespace

eLightView::eLightView() = default;

eLightView::~eLightView() = default;

void eLightView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    LoadLocal(item);
    eView::LoadLocal(item);
}

void eLightView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    // Only items carry keys; the closing mark has no reader.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("type")) {
        const string& word = reader.GetIdent(true);
        if (word == "point")
            type_ = LT_POINT;
        else if (word == "spot")
            type_ = LT_SPOT;
    } else if (item.IsKey("offset")) {
        reader >> offset_;
    } else if (item.IsKey("intensity")) {
        intensity_ = reader.GetFloat();
    } else if (item.IsKey("radius")) {
        radius_ = reader.GetFloat();
        if (!(radius_ > 0))
            xDebug::Error(kBadRadius, "'radius' must be greater than 0");
    } else if (item.IsKey("priority")) {
        priority_ = reader.GetInt();
    } else if (item.IsKey("effectonground")) {
        effectOnGround_ = true;
    }
}

void eLightView::MakeInstance(const eResource* source, unsigned long key)
{
    eView::MakeInstanceLocal(static_cast<const eView*>(source), key);
    MakeInstanceLocal(static_cast<const eLightView*>(source), key);
}

void eLightView::MakeInstanceLocal(const eLightView* source, unsigned long)
{
    type_ = source->type_;
    priority_ = source->priority_;
    effectOnGround_ = source->effectOnGround_;
    intensity_ = source->intensity_;
    radius0_ = source->radius0_;
    radius_ = source->radius_;
    angle0_ = source->angle0_;
    angle_ = source->angle_;
    offset_ = source->offset_;
}

eResource* eLightView::NewObject(unsigned long) const { return new eLightView; }

void eLightView::BlindTest(const Matrix34& boneWorld) const
{
    const xRender::eCamera* camera = xRender::cameraPerspective;
    if (type_ != LT_SPOT || !camera || !xView::blindHook)
        return;
    const Vec3 bone(boneWorld.e[9], boneWorld.e[10], boneWorld.e[11]);
    if (!xRender::PointInCamera(bone))
        return;
    const Vec3 d = bone - camera->Origin();
    Vec3 u = Vec3::K;
    float n = 0;
    if (d.Norm2() > 1e-10f) {
        n = d.Norm();
        u = d / n;
    }
    if (!(n < radius_))
        return;
    const float c = u.x * boneWorld.e[0] + u.y * boneWorld.e[1] + u.z * boneWorld.e[2];
    if (std::fabs(c + 1) > 0.01f)
        return;
    const float f = (c + 0.99f) * -400.0f;
    xView::blindHook(eRGBAColor(ToByte(desc_.diffuse[0] * f), ToByte(desc_.diffuse[1] * f),
                                ToByte(desc_.diffuse[2] * f), 255));
}
