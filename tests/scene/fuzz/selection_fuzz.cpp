// Fuzz target for selectors and helper events: the input is read as the
// stored text of a selector, which then selects among twenty entities of a
// scene (some tagged, some actors, two players; a circle zone "pond" and a
// concave zone "yard"), and then as the mission's
// and the saved state's block of helper events. Any input must end in a
// selection, in warnings or in an error on the error channel; never in a
// crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "geometry/matrix34.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_events.h"
#include "scene/helper/helper_selector.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"

namespace {

class eActor : public xEntity::eEntity {
public:
    using eEntity::SetupActor;
};

void Populate(xScene::eScene& scene)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (unsigned short i = 0; i < 20; ++i) {
        auto* entity = new eActor;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(float(i % 5), float(i / 5), 0)),
                                   nullptr);
        entity->Player(xEntity::ePlayerId(static_cast<unsigned char>(i % 2)));
        if (i % 3 == 0)
            xEntity::Tags(entity, {eTag("x")});
        if (i % 2 == 0) {
            entity->ActorId(xEntity::eActorId(static_cast<unsigned short>(i + 1)));
            scene.RegisterActor(entity, true);
            entity->SetupActor();
        }
    }
    xHelper::eMissionZones& zones = *xHelper::eMissionZones::Get();
    auto* pond = static_cast<xHelper::eZoneCircle*>(zones.Item_Create("circle"));
    pond->Id(xHelper::eRemapableId("pond"));
    pond->Position(Vec3(2, 2, 0));
    pond->Radius(1.5f);
    auto* yard = static_cast<xHelper::eZonePolygonal*>(zones.Item_Create("poly"));
    yard->Id(xHelper::eRemapableId("yard"));
    yard->Points() = {Vec2(0, 0), Vec2(4, 0), Vec2(4, 1), Vec2(1, 1), Vec2(1, 3), Vec2(0, 3)};
}

template <class F>
void Read(const uint8_t* data, size_t size, F&& read)
{
    const std::vector<uint8_t> bytes(data, data + size);
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        xIo::xSdl::eReader reader(&stream);
        read(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
}

void Run(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        GlobalCreate("app.start");
        return true;
    }();
    (void)started;
    {
        auto scene = std::make_unique<xScene::eScene>();
        scene->Create();
        Populate(*scene);
        xHelper::eSelector selector;
        selector.Init(xHelper::eSelector::eS_Source, "");
        Read(data, size, [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&selector, reader); });
        try {
            xHelper::xSelection::eEntities found;
            selector.Entities(found);
            selector.Actors(found);
            xHelper::xSelection::eDumper dumper;
            selector.GetDump(dumper);
        } catch (const xFuzz::eFuzzError&) {
        }
        if (xHelper::eEvents* events = xHelper::eEvents::Get()) {
            Read(data, size, [&](xIo::xSdl::eReader& reader) { events->LoadFrom(reader, xScene::ESP_Mission); });
            Read(data, size, [&](xIo::xSdl::eReader& reader) { events->LoadFrom(reader, xScene::ESP_State); });
        }
        scene->Destroy();
    }
    eTagCache::The().Optimize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    return 0;
}

#endif
