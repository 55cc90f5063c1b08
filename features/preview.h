#pragma once
// Previews: named cameras with their lights, with which a picture of an
// entity is rendered into a render target. A prototype describes its own
// in the extender "preview"; "preview_dummy" stands in for an entity that
// has none.
//
//     {"preview" {"portrait" {camera {origin 0 -6 2} {lookat 0 0 1} {fov 40}}
//                            {lights {"key" {type "spot"} {position 3 -3 4} {direction -1 1 -1}}}}}
//     xEntity::xPreview::Render(knight, target, "portrait", true);
#include <cstdint>

#include "base/color.h"
#include "features/features_api.h"
#include "features/internal/tag_named_vector.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/entity/entity_extender.h"

namespace xRender {
class eTarget;
}

namespace xEntity {
class eEntity;
}

namespace xEntity::xPreview {

class FEATURES_API eCamera : public xRix::eServer {
public:
    // "origin", "lookat", "horizon" and "fov".
    void RIX_Handle() override;

    Vec3 origin{0, 0, 0};
    Vec3 lookat{1, 0, 0};
    // The roll about the view direction, in degrees.
    float horizon = 0;
    // The field of view, in degrees.
    float fov = 45;
};

class FEATURES_API eLight : public xRix::eServer {
public:
    enum eType : int32_t { directional = 0, point = 1, spot = 2 };

    // "type" ("directional", "point", "spot"), "ambient" and "diffuse"
    // (browsed with "color_browser"), "position", "direction", "radius",
    // "radius0", "angle", "angle0", "intensity".
    void RIX_Handle() override;

    eTag name;
    int32_t type = directional;
    eRGBAColor ambient = xColors::RGB_BLACK;
    eRGBAColor diffuse = xColors::RGB_WHITE;
    Vec3 position{0, 0, 0};
    Vec3 direction{1, 0, 0};
    float radius = 10000;
    float radius0 = 0;
    // The spot's cone, in degrees.
    float angle = 90;
    float angle0 = 45;
    float intensity = 1;
};

class FEATURES_API ePreview : public xRix::eServer {
public:
    ePreview();
    ~ePreview() override;
    ePreview(const ePreview&) = delete;
    ePreview& operator=(const ePreview&) = delete;

    const char* RIX_Name() const override;
    // The levels "camera" and "lights".
    void RIX_Handle() override;

    eCamera camera;
    xFeatures::eTagNamedVector<eLight> lights;
    eTag name;
};

// "preview_dummy": the camera and three lights shown when an entity has no
// preview of the name asked for.
class FEATURES_API ePreviewDummy : public ePreview {
public:
    ePreviewDummy();

    // The one made when the library loads.
    static const ePreviewDummy& The();
};

class FEATURES_API ePreviewExtender : public eExtender {
public:
    ePreviewExtender() = default;
    ePreviewExtender(const ePreviewExtender&) = delete;
    ePreviewExtender& operator=(const ePreviewExtender&) = delete;
    ~ePreviewExtender() override;

    // Fixed, shared with the prototype, read through reflection, never
    // written.
    uint32_t Options() const override { return eO_Fixed | eO_Shared | eO_StoreRix | eO_NotStored; }
    const char* Name() const override { return "preview"; }
    const char* FullName() const override { return "preview"; }
    // The previews, each under its name.
    void RIX_Handle() override;
    eResource* NewObject(unsigned long) const override { return new ePreviewExtender; }

    xFeatures::eTagNamedVector<ePreview> previews;
};

// Renders the entity into the target with its preview of the name: true.
// Without one, with useDefault, the warning "Can't find entity preview for
// entity \"<name>\", rendering default view" and "preview_dummy": false;
// else nothing: false. The render's camera, shadows, lights, haze and
// paint targets are put back after.
FEATURES_API bool Render(eEntity* entity, xRender::eTarget* target, const string& name, bool useDefault);

}  // namespace xEntity::xPreview
