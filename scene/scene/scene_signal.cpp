// Signal templates, their delivery and the registered signal names.
#include "scene/scene/scene_signal.h"

#include "base/console.h"
#include "base/event.h"
#include "geometry/bounding_object.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/internal/scene_settings.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"
#include "scene/spatial/spatial_extender.h"

namespace xScene::xSignal {
// Turns a signal template into a report and delivers it in two steps: first to each entity the
// sphere query finds, then as one event. The report is a local of Spawn and receivers get its
// address, so a receiver that needs it later must copy the fields.
eReport::~eReport() = default;

void eTemplate::Load(xIo::xSdl::eReader& reader)
{
    // Cleared first, so a description with only a radius gives an invalid template even when the
    // object held a name before.
    name = eTag();
    if (reader.Test(xIo::xSdl::lexIdent))
        name = eTag(reader.GetIdent(false));
    radius = reader.GetFloat();
}

void Spawn(const eTemplate& signal, const xEntity::eEntity* source, const Vec3& position, void* data)
{
    // Outside game mode neither the entities nor the event's listeners hear of the signal.
    if (!state.GameMode())
        return;
    const eReport report(signal.name, signal.radius, position, source, data);
    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    sphere.center = position;
    sphere.radius = signal.radius;
    for (xEntity::eEntity* entity : xSpatial::IntersectMain(&sphere, 2, source)) {
        if (entity == source)
            continue;
        xEntity::NC_Signal(&report).Send(entity);
        if (xInternal::debugSignal)
            xConsole::eWriter(0) << "Signal -> " << xEntity::Dump(entity) << " : " << signal.name.c_str()
                                 << xConsole::endl;
    }
    eEvent(EVENT_SIGNAL, &report).Send();
}

void GetSignals(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const eRegisteredType& type : eRegisteredType::Instances())
        items.items.push_back(type.name);
}

}  // namespace xScene::xSignal
