// A picture of an entity through a preview: the render's camera, lights,
// shadows and haze are set for it and put back after.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "features/internal/preview_light.h"
#include "features/preview.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/paint_targets.h"
#include "render/effect/haze.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/sprite/target.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity::xPreview {

namespace {

// Draws an entity into a target through a named preview or, on request, a default one. Render
// picks the preview and RenderWith draws it. The settings it needs are the render's globals, so an
// eSaved object takes them over first and restores them when RenderWith ends. Calls share one
// camera and those globals, so one render must end before the next begins.
constexpr xDebug::eWhere kNoPreview{"entity_preview", __LINE__};
constexpr float kRadians = 0.017453292f;
constexpr float kByte = 0.003921569f;

// The preview camera, made at the first render.
xRender::eCamera& PreviewCamera()
{
    // Later renders reuse this object, so RenderWith has to set size, field of view and view anew
    // for its own preview.
    static const std::unique_ptr<xRender::eCamera> camera = std::make_unique<xRender::eCamera>();
    return *camera;
}

Vec3 Unit(const Vec3& direction)
{
    // The test is on the squared length, so vectors up to 1e-5 long give the z axis instead of a
    // division by almost zero. (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    if (direction.Norm2() <= 1e-10f)
        return Vec3(0, 0, 1);
    return direction / direction.Norm();
}

// Alpha comes separately because LightDesc gives diffuse a fixed 1 but takes ambient's from its
// colour. The output must hold four floats; a byte of 255 becomes about 1, and 51 about 0.2.
void Channels(const eRGBAColor& color, float alpha, float* out)
{
    out[0] = color.r * kByte;
    out[1] = color.g * kByte;
    out[2] = color.b * kByte;
    out[3] = alpha;
}

// What the render was doing before, put back when the picture is done.
class eSaved {
public:
    eSaved()
        : shadow_(xRender::xShadow::type), camera_(xRender::cameraPerspective),
          haze_(xRender::haze.Enable())
    {
    }
    ~eSaved()
    {
        xRender::xShadow::type = shadow_;
        xRender::xLight::ManagedState(true);
        // The global pointer is cleared before the release, so it does not outlast the reference
        // held here.
        xRender::xLight::effectives = nullptr;
        if (lights_)
            lights_->Release();
        xRender::cameraPerspective = camera_;
        xRender::haze.Enable(haze_);
        // Set to 0 rather than to a remembered value, as the managed state above is set to true.
        xRender::paintTargets = 0;
    }
    eSaved(const eSaved&) = delete;
    eSaved& operator=(const eSaved&) = delete;

    // The preview's lights, unmanaged, as the running render's effectives.
    void Lights(const ePreview& preview)
    {
        xRender::xLight::ManagedState(false);
        // The destructor releases one list, so Lights is to be called once per eSaved.
        lights_ = new xRender::xLight::eEffectives;
        for (int i = 0; i < preview.lights.Size(); ++i) {
            xRender::xLight::AddUnmanaged(xInternal::LightDesc(*static_cast<const eLight*>(preview.lights.Item(i))));
            lights_->indices.push_back(static_cast<uint16_t>(i));
        }
        xRender::xLight::effectives = lights_;
    }

private:
    int shadow_;
    xRender::eCamera* camera_;
    bool haze_;
    xRender::xLight::eEffectives* lights_ = nullptr;
};

void RenderWith(eEntity* entity, xRender::eTarget* target, const ePreview& preview)
{
    // Made before the first setting changes, so it holds the old values, and declared before the
    // context, so it restores them after the context is destroyed, also when an exception leaves
    // the function.
    eSaved saved;
    xRender::xShadow::type = 0;
    xRender::eCamera& camera = PreviewCamera();
    camera.ViewPortSize(target->Size());
    camera.FOV(preview.camera.fov * kRadians);
    camera.Update("preview");
    camera.SetView(preview.camera.origin, preview.camera.lookat, preview.camera.horizon * kRadians, false);
    xRender::cameraPerspective = &camera;
    saved.Lights(preview);
    xRender::haze.Enable(false);
    xRender::paintTargets = 4;
    xRender::eContext context;
    for (const xRender::eLayerId& layer : {xRender::L_OPAQUE, xRender::L_OPAQUE_BIASED, xRender::L_ENTITY})
        context.Add(layer, xRender::OP_NONE);
    context.Target(target->Surface(), target->DepthBuffer());
    context.Viewport(target->Frame());
    context.Push();
    if (eSkeleton* skeleton = entity->Skeleton())
        skeleton->Render();
    context.Render();
    context.Clear();
    xRender::eContext::Pop();
}

}  // namespace

namespace xInternal {

xRender::xLight::eDesc LightDesc(const eLight& light)
{
    xRender::xLight::eDesc desc;
    desc.type = light.type;
    Channels(light.diffuse, 1.0f, desc.diffuse);
    Channels(light.ambient, light.ambient.a * kByte, desc.ambient);
    // A type without a case keeps just its type and the two colours.
    switch (light.type) {
    case eLight::directional:
        desc.direction = Unit(light.direction);
        desc.intensity = light.intensity;
        break;
    case eLight::point:
        desc.position = light.position;
        desc.radius0 = light.radius0;
        desc.radius = light.radius;
        desc.intensity = light.intensity;
        break;
    case eLight::spot:
        desc.position = light.position;
        desc.direction = Unit(light.direction);
        desc.radius0 = light.radius0;
        desc.radius = light.radius;
        desc.intensity = light.intensity;
        desc.angle = light.angle * kRadians;
        desc.angle0 = light.angle0 * kRadians;
        break;
    default:
        break;
    }
    return desc;
}

}  // namespace xInternal

bool Render(eEntity* entity, xRender::eTarget* target, const string& name, bool useDefault)
{
    if (!entity || !target)
        return false;
    const auto* extender = static_cast<const ePreviewExtender*>(entity->ExtenderFind("preview"));
    if (const ePreview* preview = extender ? extender->previews.FindTag(name) : nullptr) {
        RenderWith(entity, target, *preview);
        return true;
    }
    if (!useDefault)
        return false;
    xDebug::Warning(0, kNoPreview,
                    format("Can't find entity preview for entity \"%1%\", rendering default view") %
                        entity->RawId().Text());
    RenderWith(entity, target, ePreviewDummy::The());
    // False although a picture was drawn: true is kept for a named preview that was found.
    return false;
}

}  // namespace xEntity::xPreview
