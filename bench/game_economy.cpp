// The kingdoms' treasuries under payments: 100,000 rounds an iteration, each
// asking whether the north can pay a price of money and wood, paying it to
// the south and taking the money back by a transfer, every change a
// kingdom's own (announced as 7000184 to whoever listens; in this scene
// nobody does). Beside it runs the floor: two-float structs doing the same
// arithmetic with no keeper, no registry and no announcement. Between the
// two, the same rounds on plain keepers, which announce nothing and whose
// changes the compiler may see through: the kingdoms' time above theirs is
// their own Set and Add.
// Reported: the time per round and the heap allocations per round. Then 10,000 unit offers made and freed through a pool of 24 a
// block beside new and delete of the class.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/utility/utility_object_pool.h"
#include "heap_counting.h"
#include "scene/scene/scene.h"
#include "bench/game_start.h"

namespace {

constexpr int64_t kRounds = 100000;
constexpr float kMoney = 3.0f;
constexpr float kWood = 1.0f;

void PerRound(benchmark::State& state)
{
    state.counters["ns_per_round"] =
        benchmark::Counter(double(kRounds), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The rounds: the north pays the price to the south when it can, then takes
// the money back.
void PayRounds(benchmark::State& state, Game::TreasureKeeper& north, Game::TreasureKeeper& south)
{
    const Game::Cost price(kMoney, kWood);
    xBench::eAllocationCount allocations(state, kRounds);
    for (auto _ : state) {
        for (int64_t round = 0; round < kRounds; ++round) {
            if (north.CanPay(price))
                north.Subtract(price, &south, false);
            north.Transfer(south, 0, kMoney);
        }
        benchmark::DoNotOptimize(north.Get(0));
    }
    PerRound(state);
}

void BM_GameEconomy_KingdomPayments(benchmark::State& state)
{
    StartGameOnce();
    xScene::eScene scene;
    scene.Create();
    {
        Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        Game::Kingdom* south = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
        north->Set(0, 1000.0f);
        north->Set(1, 1.0e9f);
        PayRounds(state, *north, *south);
    }
    scene.Destroy();
}
BENCHMARK(BM_GameEconomy_KingdomPayments)->Unit(benchmark::kMillisecond);

// The same rounds on two plain keepers: the keepers' arithmetic alone.
void BM_GameEconomy_KeeperPayments(benchmark::State& state)
{
    Game::TreasureKeeper north;
    Game::TreasureKeeper south;
    for (Game::TreasureKeeper* keeper : {&north, &south}) {
        keeper->SetUsed(0, true);
        keeper->SetUsed(1, true);
    }
    north.Set(0, 1000.0f);
    north.Set(1, 1.0e9f);
    PayRounds(state, north, south);
}
BENCHMARK(BM_GameEconomy_KeeperPayments)->Unit(benchmark::kMillisecond);

// The same rounds on bare pairs of floats.
struct Pair {
    float money;
    float wood;
};

void BM_GameEconomy_KingdomPaymentsFloor(benchmark::State& state)
{
    Pair north{1000.0f, 1.0e9f};
    Pair south{0.0f, 0.0f};
    const Pair price{kMoney, kWood};
    xBench::eAllocationCount allocations(state, kRounds);
    for (auto _ : state) {
        for (int64_t round = 0; round < kRounds; ++round) {
            benchmark::DoNotOptimize(&north);
            if (north.money >= price.money && north.wood >= price.wood) {
                north.money -= price.money;
                south.money += price.money;
                north.wood -= price.wood;
                south.wood += price.wood;
            }
            const float moved = south.money < kMoney ? south.money : kMoney;
            north.money += moved;
            south.money -= moved;
        }
        benchmark::DoNotOptimize(north.money);
    }
    PerRound(state);
}
BENCHMARK(BM_GameEconomy_KingdomPaymentsFloor)->Unit(benchmark::kMillisecond);

constexpr int64_t kOffers = 10000;
using Offer = Game::Trading::CommodityUnit;

// Made in order, freed in order through the unit offers' own pool (their
// new and delete); the pool's blocks stay made between iterations, as they
// do in the game.
void BM_GameEconomy_OffersThroughAPool(benchmark::State& state)
{
    std::vector<Offer*> offers(kOffers);
    const xEntity::xRaw::eId raw("hero");
    xBench::eAllocationCount allocations(state, kOffers);
    for (auto _ : state) {
        for (Offer*& offer : offers)
            offer = new Offer(raw, 0);
        for (Offer* offer : offers)
            delete offer;
        benchmark::DoNotOptimize(offers.data());
    }
}
BENCHMARK(BM_GameEconomy_OffersThroughAPool)->Unit(benchmark::kMicrosecond);

void BM_GameEconomy_OffersThroughNew(benchmark::State& state)
{
    std::vector<Offer*> offers(kOffers);
    const xEntity::xRaw::eId raw("hero");
    xBench::eAllocationCount allocations(state, kOffers);
    for (auto _ : state) {
        for (Offer*& offer : offers)
            offer = ::new (::operator new(sizeof(Offer))) Offer(raw, 0);
        for (Offer* offer : offers) {
            // Past the class's own delete, which hands the room to its pool.
            offer->~Offer();
            ::operator delete(offer);
        }
        benchmark::DoNotOptimize(offers.data());
    }
}
BENCHMARK(BM_GameEconomy_OffersThroughNew)->Unit(benchmark::kMicrosecond);

}  // namespace
