// Fuzz target for the game's commands in a mission: the input is a trigger
// table's mission block (triggers whose actions hold "Fog of war",
// "css.play", "camera.linked_trajectory", "Diplomacy", "Change player
// gold", "Change fraction", "Waypoint", "Update spawner", "Update
// behaviour", "Guard point", "Set spawn prog", "Pocket", "Spawn", "Protect
// entity", "Unit perk", "Unit elixir", "Unit artefact", "Unit action",
// "Health lock", "Link zone", "Link fx", "Go safety building",
// "Experience", "Delete entity", "Attack entity", "gui.lock_item",
// "player.regal_artefact", "Cast spell", "Win mission", "Lose mission",
// "Update trigger", "Update quest", "Show Advisor", "game.set_speed", "Play
// music", "Play ambient", "Message box", "delay_days", and conditions of
// "Tags count", "Check city value", "Check player gold", "Building exist",
// "Building upgrade", "Counter", "Invention exist", "Perk exist", "Check
// level", "Check health", "AI task active", "Arrival", "Annihilation",
// "Flag exist", "Mission start", "Player spell casted", "Quest complete",
// "Trigger complete", "Random" and "Autolaunch"; and the scene's
// "entity.for_each" over stored "step_select" selectors), read in a scene
// of two kingdoms, a mission zone and a tagged unit. The triggers compile as they
// load, one game quant runs them, and the table is stored again. Any input
// must load, run and store or end in an error on the error channel, never
// in a crash, a hang or a leak; what is stored reads back to the same text.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "tests/game/support/fuzz_blocks.h"

using gameFuzz::Check;

namespace {

std::string Stored()
{
    xIo::eMemoryStream stream(4096, 4096);
    {
        xIo::xSdl::eWriter writer(&stream);
        xHelper::eTriggers::Get()->StoreTo(writer, xScene::ESP_Mission);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

void World(xScene::eScene& scene)
{
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")))->Set(0, 100.0f);
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("gate"));
    zone->Radius(5);
    // An instance, as the scene's entities are: a prototype is no member
    // of a scene and never tells its tags' lists that it goes.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* unit = new xEntity::eEntity;
    unit->MakeInstance(prototype, 0);
    scene.RegisterEntity(unit, true);
    unit->ExtenderCreate("entitynationality");
    xEntity::Tagged(unit, eTag("raiders"), true);
    unit->Spawn();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    const uint32_t savedTime = eQuantImpl::current;
    {
        xScene::eScene scene;
        scene.Create();
        World(scene);
        xHelper::eTriggers& table = *xHelper::eTriggers::Get();
        if (gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { table.LoadFrom(reader, xScene::ESP_Mission); })) {
            const std::string loaded = Stored();
            scene.GameMode(true);
            eQuantImpl::current += 40;
            scene.Quant();
            // What ran is stored as it was loaded, and reads back to it.
            table.Clear();
            const auto* bytes = reinterpret_cast<const uint8_t*>(loaded.data());
            Check(gameFuzz::Reads(bytes, loaded.size(),
                                  [&](xIo::xSdl::eReader& reader) { table.LoadFrom(reader, xScene::ESP_Mission); }));
            Check(Stored() == loaded);
        }
        scene.Destroy();
    }
    eQuantImpl::current = savedTime;
    eTagCache::The().Optimize();
    return 0;
}

#endif
