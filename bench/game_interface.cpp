// The game's interface to the player: the cursor's magnet pick and the
// camera's frame.
// - MagnetPick over 1,000 unit candidates (a tenth inside a building, so
//   rejected) beside the floor: the same filter over a plain array of
//   (kind, entity), then std::stable_sort of the same (kind, rounded depth)
//   keys, timed in the same iteration. Target: "ratio" (pick / floor) at
//   most 2.
// - One Update of the standard camera control with W held (keyboard
//   scrolling) and the view-angle band at work; "ns_per_frame".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/hid_devices.h"
#include "app/hid_keyboard.h"
#include "base/global_module.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/entityselect/entityselect_magnet_pick.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_window_stack.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/world/world_player_manager.h"
#include "geometry/matrix34.h"
#include "render/context/camera.h"
#include "render/device/screen.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Turns the clock's ticks into fractional seconds, so the divisions below keep their fractions.
double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

void Start()
{
    StartGameOnce();
}

// A scene whose player rules the north; the camera looks down from 100.
struct World {
    World()
    {
        // Must come first: the kingdom and player singletons and the global camera are used
        // further down in this constructor.
        Start();
        scene.Create();
        scene.Location(xScene::eLocation("map:mission"));
        const Game::KingdomDescriptor north{eTag("north")};
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::PlayerManager::Get()->CreatePlayer("Ann", north);
        Game::PlayerManager::Get()->SetCurrentPlayer(1);
        xRender::eCamera& camera = *xRender::cameraPerspective;
        // Position, distance and angle are set with updates switched off; the one Update
        // afterwards takes all three together. MagnetPick's floor reads the frustum of this
        // camera.
        camera.DisableUpdate(true);
        camera.Position(Vec3(0, 0, 0));
        camera.Distance(100);
        camera.ViewAngle(1.5707964f);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
    }
    ~World() { scene.Destroy(); }

    xEntity::eEntity* Unit(const Vec3& at)
    {
        // Both factory entries are static, so each name is registered once, on the first call, and
        // before the ExtenderCreate loop asks for it.
        static const xEntity::eFactoryEntry nationality(
            "bench_interface_nationality", []() -> xEntity::eExtender* { return new Game::EntityNationality; });
        static const xEntity::eFactoryEntry classes(
            "bench_interface_classes", []() -> xEntity::eExtender* { return new Game::EntityClasses; });
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* unit = new xEntity::eEntity;
        unit->MakeInstance(prototype, 0);
        scene.RegisterEntity(unit, true);
        // The nationality and classes extenders must exist before the lookups below, which use the
        // returned pointers at once.
        for (const char* name : {"bench_interface_classes", "bench_interface_nationality", "unit", "ideath.unitdeath"})
            unit->ExtenderCreate(name);
        auto* nation = Game::Extender<Game::EntityNationality>(unit);
        nation->SetKingdom(Game::KingdomDescriptor(eTag("north")));
        nation->SetFatherLand(nation->FatherLand());
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("unit"));
        unit->InitPlacement(at, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        unit->Spawn();
        unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        return unit;
    }

    xScene::eScene scene;
};

void BM_GameInterface_MagnetPick(benchmark::State& state)
{
    World world;
    std::vector<Game::SelectCandidate> made;
    xEntity::eEntity* keep = world.Unit(Vec3(0, 0, 0));
    // Heights run from 0 to 18 in steps of 0.5: units 5 and 42 both stand at 2.5. As 13, 7 and 37
    // share no factor, no two of the 1,000 units get the same position.
    for (int i = 0; i < 1000; ++i) {
        // Depths repeat every 37 units, so that ties occur.
        xEntity::eEntity* unit = world.Unit(Vec3(float(i % 13), float(i % 7), float(i % 37) * 0.5f));
        // Units 0, 10, ... 990 go inside, 100 in all; the building is itself a unit that is not
        // among the candidates.
        if (i % 10 == 0)
            Game::Extender<Game::Unit>(unit)->SetInBuilding(keep);
        Game::SelectCandidate c;
        c.type = Game::GetEntitySelectType(unit);
        c.entity = unit;
        made.push_back(c);
    }
    struct Plain {
        uint32_t kind;
        const xEntity::eEntity* entity;
    };
    std::vector<Plain> plain;
    for (const Game::SelectCandidate& c : made)
        plain.push_back({c.type.kind, c.entity.Get()});
    const auto& near = xRender::cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
    Game::MagnetContext context;
    context.kingdom = Game::GetCurrentKingdom();
    clock_type::duration ours{}, floor{};
    for (auto _ : state) {
        // The pick gets a fresh copy each pass, so whatever it does to the list, the next pass
        // starts from the same order. The copy is made before t0 and is not timed.
        std::vector<Game::SelectCandidate> list = made;
        const auto t0 = clock_type::now();
        const Game::SelectCandidate* picked = Game::MagnetPick(list, {50, 50}, nullptr);
        const auto t1 = clock_type::now();
        benchmark::DoNotOptimize(picked);
        struct Keyed {
            uint32_t kind;
            float depth;
            const xEntity::eEntity* entity;
        };
        std::vector<Keyed> keyed;
        // Reserved before t2, so push_back never reallocates in the timed part; the sort may still
        // take a temporary buffer there.
        keyed.reserve(plain.size());
        const auto t2 = clock_type::now();
        for (const Plain& p : plain) {
            // The filter takes a SelectCandidate, so one is built per entry, and that cost counts
            // towards the floor.
            Game::SelectCandidate probe;
            probe.type.kind = p.kind;
            probe.entity = const_cast<xEntity::eEntity*>(p.entity);
            // Rounding to thousandths makes near-equal depths tie: 2.4996 and 2.5004 both become
            // 2.5. The absolute value ranks a point behind the near plane by its distance too,
            // -2.5 as 2.5.
            if (!Game::IsRejected(probe, context))
                keyed.push_back(
                    {p.kind, std::fabs(std::round(near.Distance(p.entity->Position()) * 1000.0f) / 1000.0f), p.entity});
        }
        // A lower kind wins at any depth. Comparing depths already rounded, rather than within a
        // tolerance, keeps the ordering consistent, as the sort requires; full ties stay in
        // candidate order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) -> bool {
            return a.kind != b.kind ? a.kind < b.kind : a.depth < b.depth;
        });
        const auto t3 = clock_type::now();
        benchmark::DoNotOptimize(keyed.data());
        ours += t1 - t0;
        floor += t3 - t2;
    }
    // Mean time of a whole pass over the 1,000 candidates, not of one: 0.05 s over 1,000 passes
    // gives 50,000.
    state.counters["pick_ns"] = Seconds(ours) / double(state.iterations()) * 1e9;
    state.counters["floor_ns"] = Seconds(floor) / double(state.iterations()) * 1e9;
    // Both totals cover the same passes, so the iteration count cancels out.
    state.counters["ratio"] = Seconds(ours) / Seconds(floor);
}
BENCHMARK(BM_GameInterface_MagnetPick);

class HeldW : public xHid::eKeyboard {
public:
    // Update leaves the key array alone, so this entry stays set for the whole run.
    HeldW() { keys_[17] = 0x80; }
    bool Update(bool) override { return false; }
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "held_w"; }
};

void BM_GameInterface_CameraFrame(benchmark::State& state)
{
    World world;
    xRender::screen.Size({1024, 768});
    Game::Ui::SetTopWindow("GAME_WINDOW");
    xHid::Add(new HeldW);
    {
        // The inner block ends the control's life before GlobalDestroy("app") runs below.
        Game::VhCameraControl control;
        // The clock is read once around the whole loop, so neither its cost nor the control's
        // construction weighs on each frame. Frames follow one another on the same control, with
        // nothing reset between them.
        const auto t0 = clock_type::now();
        for (auto _ : state)
            control.Update(true, 0.016f);
        const auto spent = clock_type::now() - t0;
        state.counters["ns_per_frame"] = Seconds(spent) / double(state.iterations()) * 1e9;
    }
    GlobalDestroy("app");
    Game::Ui::SetTopWindow("");
}
BENCHMARK(BM_GameInterface_CameraFrame);

}  // namespace
