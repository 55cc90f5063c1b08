#pragma once
// Signals: a named notice sent to every entity within a radius of a point,
// so that game logic can react to noises. Sounds emit the signal of their
// folder; any code may spawn one.
//
//     xScene::xSignal::eTemplate alarm;           // from a description: {signal alarm 40}
//     alarm.Load(reader);
//     xScene::xSignal::Spawn(alarm, bell, bell->Position(), nullptr);
//     // a receiver: NC_Signal carries the report
#include "base/event.h"
#include "base/intrusive_registrator.h"
#include "geometry/vec3.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "rix/value_info.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene::xSignal {

// A signal name and its reach; the empty name is no signal.
struct SCENE_API eTemplate {
    eTag name;
    float radius = 0;

    bool Valid() const { return !name.empty(); }
    // An optional identifier (the name), then the radius.
    void Load(xIo::xSdl::eReader& reader);
};

// What a signal tells each entity it reaches (NC_Signal), and the data of
// event 13024.
struct SCENE_API eReport : eEventData {
    eReport(const eTag& name, float radius, const Vec3& position, const xEntity::eEntity* source, void* data)
        : name(name), radius(radius), position(position), source(source), data(data)
    {
    }
    ~eReport() override;

    eTag name;
    float radius = 0;
    Vec3 position{ZERO_VALUE};
    const xEntity::eEntity* source = nullptr;
    void* data = nullptr;
};

// A signal kind that other libraries register for the editor's list of
// names.
class SCENE_API eRegisteredType : public eIntrusiveRegistrator<eRegisteredType> {
public:
    explicit eRegisteredType(const char* name) : name(name) {}
    eTag name;
};

// In game mode: NC_Signal to every entity whose areas meet the sphere of
// the radius around the position, the source left out, then event 13024
// with the report.
SCENE_API void Spawn(const eTemplate& signal, const xEntity::eEntity* source, const Vec3& position, void* data);
// The registered signal names, in registry order.
SCENE_API void GetSignals(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);

}  // namespace xScene::xSignal

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xScene::xSignal::eRegisteredType);
