// The previews' reflection and the default preview.
#include "features/preview.h"

#include "rix/param.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"

namespace xEntity::xPreview {

namespace {

// Names the fields of cameras, lights and previews for reflection and builds the default preview
// once. The handlers nest: the extender passes on to its previews, and a preview opens one level
// for its camera and one for its lights. The names given there are the ones a prototype's data
// must use. A light's type is its index in kTypes, so that list must keep the order of
// eLight::eType.
const char* const kTypes[] = {"directional", "point", "spot"};

void TypeNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const char* type : kTypes)
        items.items.push_back(type);
}

// The dummy made as the library loads.
const ePreviewDummy dummy;

}  // namespace

void eCamera::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    xRix::Param("origin", origin);
    xRix::Param("lookat", lookat);
    xRix::Param("horizon", horizon);
    xRix::Param("fov", fov);
}

void eLight::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    static const xRix::eValueInfo typeInfo = xRix::MakeSelectInfo(&TypeNames, nullptr);
    // Read by name; a load reports no change, so the name is compared.
    const string before = type >= 0 && type < 3 ? kTypes[type] : kTypes[0];
    // A type outside the list is shown as the first name, which keeps the index within kTypes.
    string shown = before;
    xRix::Param("type", shown, &typeInfo);
    // With type 0 and "spot" read in, shown differs from "directional" and the loop sets type to
    // 2. A name that is not in the list leaves type as it was.
    if (shown != before)
        for (int32_t i = 0; i < 3; ++i)
            if (shown == kTypes[i])
                type = i;
    static const xRix::eValueInfo colorInfo = xRix::BrowserInfo("color_browser");
    xRix::Param("ambient", ambient, &colorInfo);
    xRix::Param("diffuse", diffuse, &colorInfo);
    xRix::Param("position", position);
    xRix::Param("direction", direction);
    xRix::Param("radius", radius);
    xRix::Param("radius0", radius0);
    xRix::Param("angle", angle);
    xRix::Param("angle0", angle0);
    xRix::Param("intensity", intensity);
}

ePreview::ePreview() = default;

ePreview::~ePreview() = default;

const char* ePreview::RIX_Name() const { return name.c_str(); }

void ePreview::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    // The end call belongs inside the condition: only a level that was opened may be closed.
    if (xRix::SublevelBegin("camera")) {
        camera.RIX_Handle();
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("lights")) {
        lights.RIX_Handle();
        xRix::SublevelEnd();
    }
}

ePreviewDummy::ePreviewDummy()
{
    name = eTag("preview_dummy");
    camera.origin = Vec3(4.9587f, -15.205f, 22.431f);
    camera.lookat = Vec3(6.7925f, -1.9727f, 1.5008f);
    camera.horizon = -155.3989f;
    camera.fov = 45;
    // This light keeps the default directional type and so sets a direction, while the two point
    // lights below set positions.
    auto* key = new eLight;
    key->direction = Vec3(-0.1568f, 0.1125f, -0.4613f);
    key->ambient = eRGBAColor(127, 127, 127, 255);
    auto* fill = new eLight;
    fill->type = eLight::point;
    fill->position = Vec3(17.3417f, -3.3774f, 8.1175f);
    auto* back = new eLight;
    back->type = eLight::point;
    back->position = Vec3(-22.1379f, 16.2194f, -21.3417f);
    for (eLight* light : {key, fill, back})
        lights.Items().push_back(light);
}

// The dummy is a global of this file, so constructors of globals in other files must not rely on
// it: the language does not fix which is built first.
const ePreviewDummy& ePreviewDummy::The() { return dummy; }

ePreviewExtender::~ePreviewExtender() = default;

void ePreviewExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    previews.RIX_Handle();
}

}  // namespace xEntity::xPreview
