// 200 units through whole building visits, one quant of 100 ms an
// iteration: forty each of tax collectors collecting a house's gold and
// paying it into a market, units going home, heroes being treated and
// heroes shopping, every visit fading out at the door and in again (but
// the collection's), and begun anew as soon as it ends. Reported per quant:
// the time per unit, the heap allocations, and the visits that ended.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "game/ai/tasks/tasks_collect_duty_movement.h"
#include "game/ai/tasks/tasks_go_home_movement.h"
#include "game/ai/tasks/tasks_pay_duty_movement.h"
#include "game/ai/tasks/tasks_purchase_movement.h"
#include "game/ai/tasks/tasks_undergo_treatment_movement.h"
#include "game/ai/tasks/tasks_use_building_visit.h"
#include "game/buildings/buildings_building.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_unit.h"
#include "game_spawned_entity.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

using Game::AI::UseBuildingMovement;
using Game::AI::UseBuildingVisit;

// Added to the clock as whole milliseconds, and turned into 0.1 seconds for delta, so the two
// globals step together.
constexpr uint32_t kQuantMs = 100;
// Must match the arms of the switch below: units are dealt out by i % kKinds, so 200 units make
// forty of each kind.
constexpr int kKinds = 5;

xEntity::eExtender* MakeBuilding() { return new Game::Building; }

// The unit and the building are borrowed from the scene. The visit is built on *movement, so
// movement is declared first: members die in reverse order, and the visit goes before it.
struct Visitor {
    xEntity::eEntity* unit = nullptr;
    xEntity::eEntity* building = nullptr;
    std::unique_ptr<UseBuildingMovement> movement;
    std::unique_ptr<UseBuildingVisit> visit;
};

struct Visits {
    explicit Visits(int units)
    {
        StartGameOnce();
        // Static, so the name is registered once however often the benchmark function builds a
        // Visits.
        static const xEntity::eFactoryEntry building("bench_visits_building", &MakeBuilding);
        scene.Create();
        // The quant globals are shared by the whole program, so the destructor puts these values
        // back.
        savedTime = eQuantImpl::current;
        savedDelta = eQuantImpl::delta;
        house = Entity({"bench_visits_building"});
        // Needed before the first Begin, which reaches through the house's cash machine for its
        // tax account.
        Game::Extender<Game::Building>(house)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        for (int i = 0; i < units; ++i) {
            // The reference holds for this pass only, as the next emplace_back may move the
            // visitors; their movements and visits stay put on the heap.
            Visitor& v = visitors.emplace_back();
            v.unit = Entity({"unit"});
            Game::Utils::CashCard card(Game::Utils::CashCard::kTax, 0.0f);
            card.canGetFromCard = card.canPutToCard = true;
            Game::Extender<Game::Unit>(v.unit)->SetTaxCashCard(card);
            v.building = house;
            switch (i % kKinds) {
            case 0: v.movement = std::make_unique<Game::AI::CollectDutyMovement>(); break;
            case 1: v.movement = std::make_unique<Game::AI::PayDutyMovement>(); break;
            case 2: v.movement = std::make_unique<Game::AI::GoHomeMovement>(); break;
            case 3: v.movement = std::make_unique<Game::AI::UndergoTreatmentMovement>(); break;
            default: v.movement = std::make_unique<Game::AI::PurchaseMovement>(); break;
            }
            v.visit = std::make_unique<UseBuildingVisit>(*v.movement);
            Begin(v);
        }
    }
    ~Visits()
    {
        // The visits and movements go while the entities they worked on still exist.
        visitors.clear();
        scene.Destroy();
        eQuantImpl::current = savedTime;
        eQuantImpl::delta = savedDelta;
    }

    xEntity::eEntity* Entity(std::initializer_list<const char*> extenders) { return SpawnedEntity(scene, extenders); }

    // Gold to carry both ways, and the home visit free to end.
    void Begin(Visitor& v)
    {
        Game::Extender<Game::Unit>(v.unit)->taxCard.keeper.Set(0, 10.0f);
        // All units share this house, so any visit that begins sets its tax account back to 10,
        // whatever the others took or paid.
        Game::Extender<Game::Building>(house)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 10.0f);
        // Null for the other four kinds, which have no order to set.
        if (auto* home = dynamic_cast<Game::AI::GoHomeMovement*>(v.movement.get()))
            home->SetOrder(false);
        v.visit->Start(v.unit);
    }

    void Quant()
    {
        // The remarks' record would grow without end.
        Game::Sound::AskManager::Clear();
        // The time moves before the loop, so all visitors of a quant are updated at the same
        // moment.
        eQuantImpl::current += kQuantMs;
        eQuantImpl::delta = float(kQuantMs) * 0.001f;
        for (Visitor& v : visitors)
            if (v.visit->Update(v.unit, v.building, true) != UseBuildingVisit::kGoing) {
                // Any result but kGoing counts as an end. The visit restarts at once, so the
                // number of units under way stays the same, and the cost of Begin falls into the
                // measured quant.
                ++ended;
                Begin(v);
            }
    }

    xScene::eScene scene;
    xEntity::eEntity* house = nullptr;
    std::vector<Visitor> visitors;
    int64_t ended = 0;
    uint32_t savedTime = 0;
    float savedDelta = 0.0f;
};

void BM_GameAiVisits_WholeVisits(benchmark::State& state)
{
    const int units = int(state.range(0));
    Visits visits(units);
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    // Read after the visits are built, so their setup is not counted.
    const uint64_t start = xBench::Allocations();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        visits.Quant();
        spent += Clock::now() - t0;
    }
    const double quants = double(state.iterations());
    // Seconds to nanoseconds per unit: 0.02 s over 1000 quants of 200 units gives 100 ns here and
    // 20000 ns in ns_per_quant.
    state.counters["ns_per_unit"] = std::chrono::duration<double>(spent).count() / quants / units * 1e9;
    state.counters["ns_per_quant"] = std::chrono::duration<double>(spent).count() / quants * 1e9;
    state.counters["allocs"] = double(xBench::Allocations() - start) / quants;
    state.counters["visits_ended"] = double(visits.ended) / quants;
}
BENCHMARK(BM_GameAiVisits_WholeVisits)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
