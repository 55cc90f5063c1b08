// The fog of war's life in its scene: made in place of the engine's fog,
// its switch stored and loaded, the scene's events, the render fog map.
#include <cstdint>

#include "base/event_value.h"
#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/world/world_vh_fogmap.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "render/effect/fog.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog_area.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

// The render library's device came back: its resources rebuilt.
constexpr uint32_t kRenderRestored = 11019;

}  // namespace

FogOfWar::FogOfWar()
    : processedFlag_(FogFlags::FogProcessed()),
      alwaysVisibleFlag_(FogFlags::AlwaysFogVisible()),
      inFogFlag_(FogFlags::InFog()),
      notFogableFlag_(FogFlags::NotFogable())
{
    Areas().reserve(kReservedAreas);
    if (xScene::eScene* scene = xScene::eScene::the)
        for (xEntity::eEntity* entity : scene->Entities())
            if (entity)
                entity->Flag(FogFlags::FogProcessed(), false);
    xRender::xFog::ClearAccumulativeFogmap();
    SetHandler(xScene::EVENT_BEFORE_QUANT);
    SetHandler(xEntity::EVENT_SPAWNED);
    SetHandler(xScene::EVENT_MISSION_STORE_END);
    SetHandler(kRenderRestored);
    SetHandler(Kingdoms::kRemoved);
    SetHandler(xScene::EVENT_USER_CHANGED);
}

FogOfWar::~FogOfWar()
{
    // Whoever made an area and is still there has forgotten it on 13059 or
    // forgets it when it finds no fog: each is deleted here alone.
    for (xScene::xFog::eArea* area : Areas())
        delete area;
    Areas().clear();
}

void FogOfWar::Install() { eFog::static_info.create = &MakeSceneExtender<FogOfWar>; }

FogOfWar* FogOfWar::Find() { return dynamic_cast<FogOfWar*>(eFog::SE_Find()); }

void FogOfWar::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const
{
    if (place == xScene::ESP_Mission || place == xScene::ESP_State)
        writer << Enabled() << xIo::xSdl::endl;
}

void FogOfWar::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    // The map place and the pass ahead of the entities leave the block
    // empty: the switch stays as it is.
    if (!reader.Test(xIo::xSdl::lexInt))
        return;
    const bool on = reader.GetBool();
    // OnEnabled hears the loaded switch even when it did not change.
    if (Enabled() == on)
        OnEnabled();
    else
        Enabled(on);
    swept_ = false;
    if (place == xScene::ESP_State)
        RestoreRenderFogmap();
}

void FogOfWar::OnEnabled()
{
    if (!prohibit) {
        eFog::OnEnabled();
        uint8_t on = Enabled() ? 1 : 0;
        const eEventValue<uint8_t> data(&on);
        eEvent(kFogSwitched, &data).Send();
        return;
    }
    // Prohibited: switched off again, which calls here once more and ends.
    if (Enabled())
        Enabled(false);
}

void FogOfWar::RestoreRenderFogmap()
{
    const Kingdom* kingdom = GetCurrentKingdom();
    if (!kingdom)
        return;
    kingdom->Fogmap().CopyToRenderFogMap();
    xRender::xFog::ForceRestoreFogmapFromSystemMemory();
}

void FogOfWar::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case xScene::EVENT_BEFORE_QUANT: {
        // The first quant of a loaded or new scene: every entity not judged
        // since is judged once.
        if (swept_)
            return;
        swept_ = true;
        if (const xScene::eScene* scene = xScene::eScene::the)
            for (xEntity::eEntity* entity : scene->Entities())
                if (entity && !entity->Flag(FogFlags::FogProcessed()))
                    UsingFog(entity);
        return;
    }
    case xEntity::EVENT_SPAWNED: {
        const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
        if (data && data->entity)
            data->entity->Flag(FogFlags::FogProcessed(), false);
        return;
    }
    case xScene::EVENT_MISSION_STORE_END:
        if (const Kingdoms* kingdoms = Kingdoms::SE_Find())
            SaveLogicalFogmaps(*kingdoms);
        return;
    case kRenderRestored:
        RestoreRenderFogmap();
        return;
    case Kingdoms::kRemoved:
    case xScene::EVENT_USER_CHANGED:
        lookups_.Drop();
        return;
    default:
        eFog::HandleEvent(event);
        return;
    }
}

}  // namespace Game
