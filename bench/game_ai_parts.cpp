// The parts observer's quant: 100 parties of four in one kingdom, the quant
// clock moving 16 ms a quant, the members standing alternately 20 and 5
// from their leader, so that each party's catch-up update (every 0.8 s, its
// first phase drawn) applies or takes off a speed-up. Reported: the time of
// one quant and "s_per_party".
#include <benchmark/benchmark.h>

#include "base/global_module.h"
#include "game/ai/ai_speed_property.h"
#include "game/ai/parts/parts_observer.h"
#include "game/engine_control/engine_control_registration.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

constexpr uint32_t kStepMs = 16;

struct PartiesWorld {
    explicit PartiesWorld(int parties)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        observer = Game::AI::PartsObserver::Get();
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        const Game::KingdomDescriptor kingdom(eTag("north"));
        for (int p = 0; p < parties; ++p) {
            Game::AI::Party party;
            party.id = observer->NextPartyId();
            for (int m = 0; m < Game::AI::PartyData::kSlots; ++m) {
                auto* unit = new xEntity::eEntity;
                unit->MakeInstance(prototype, 0);
                scene.RegisterEntity(unit, true);
                unit->Spawn();
                const float offset = m == 0 ? 0.0f : (m % 2 ? 20.0f : 5.0f);
                const Vec3 at(float(p) * 50.0f + offset, 0.0f, 0.0f);
                unit->SetPlacement(&at, nullptr);
                Game::SpeedProperty::Create(unit);
                Game::AI::PartyMember& slot = party.partyData.slots[size_t(m)];
                slot.rank = uint32_t(m);
                slot.isLeader = m == 0;
                slot.owner = unit;
            }
            observer->AddParty(kingdom, party);
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~PartiesWorld() { scene.Destroy(); }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        observer->Quant();
    }

    xScene::eScene scene;
    Game::AI::PartsObserver* observer = nullptr;
};

void BM_PartsObserver_Quant(benchmark::State& state)
{
    const int parties = int(state.range(0));
    PartiesWorld world(parties);
    for (auto _ : state)
        world.Quant();
    // Seconds per party quanted, shown as such.
    state.counters["s_per_party"] = benchmark::Counter(double(state.iterations()) * parties,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PartsObserver_Quant)->ArgName("parties")->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
