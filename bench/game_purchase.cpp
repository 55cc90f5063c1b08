// 1,000 heroes of the north each buying a healing potion at the market
// from their purse: CanBuy, MakeTradeOrder, and the order's completion by
// the seller's quant, which clones the catalogue's bottle into the hero's
// inventory. Beside it the floor: the same purse and till arithmetic and a
// copy of the price appended to a list, per purchase. "ratio" (ours /
// floor) at most 6; "allocs/op" per purchase (one order, one callback copy
// and one item: the bound is 3, which the counter shows). A second
// reference, "us_design" ("ratio_design" is ours over it), does the floor's
// work and allocates and frees, per purchase, three blocks the sizes of an
// order, the callback's copy and the bottle: the least that a purchase made
// of those three heap objects can cost.
//
// Between rounds, outside the timed part, every hero gets its gold back and
// its bottle is taken out of its inventory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_item_callbacks.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "bench/game_start.h"
#include "game_spawned_entity.h"
#include "heap_counting.h"

namespace {

using Game::Trading::EntitySeller;

constexpr int kHeroes = 1000;
constexpr float kGold = 20.0f;
constexpr float kPrice = 5.0f;

template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

struct Market {
    Market()
    {
        StartGameOnce();
        scene.Create();
        const Game::KingdomDescriptor north(eTag("north"));
        const auto ofNorth = [&](xEntity::eEntity* entity) {
            auto* nation = Game::Extender<Game::EntityNationality>(entity);
            nation->SetKingdom(north);
            nation->SetFatherLand(nation->FatherLand());
        };
        market = SpawnedEntity(scene, {"bench_purchase_building", "bench_purchase_nationality", "entity_seller"});
        ofNorth(market);
        Game::Extender<Game::Building>(market)->in_build = false;
        Game::Extender<Game::Building>(market)->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        Game::BottlesCollection::Get()->Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
        shop = std::make_unique<Game::Trading::Shop>(market);
        auto potion = std::make_unique<Game::Trading::CommodityPotion>();
        potion->id.value = potion->potionName.value = eTag("small_heal");
        potion->cost.value = Game::Cost(kPrice, 0);
        shop->Add(std::move(potion));
        for (int i = 0; i < kHeroes; ++i) {
            xEntity::eEntity* hero = SpawnedEntity(scene, {"unit", "bench_purchase_inventory", "bench_purchase_nationality"});
            ofNorth(hero);
            Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
            card.keeper.Set(0, kGold);
            Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(card);
            heroes.push_back(hero);
            callbacks.emplace_back(hero);
        }
    }
    ~Market()
    {
        shop.reset();
        scene.Destroy();
        GlobalDestroy("mod");
    }
    static Game::TreasureKeeper& Purse(xEntity::eEntity* hero)
    {
        return Game::Extender<Game::Unit>(hero)->personalCard.keeper;
    }
    // Every hero's gold back and its bottles out.
    void Restock()
    {
        for (xEntity::eEntity* hero : heroes) {
            Purse(hero).Set(0, kGold);
            Game::Extender<Game::VhInventory>(hero)->Clear();
        }
    }

    xScene::eScene scene;
    xEntity::eEntity* market = nullptr;
    std::unique_ptr<Game::Trading::Shop> shop;
    std::vector<xEntity::eEntity*> heroes;
    std::vector<Game::Trading::BuyBottleOrderCallback> callbacks;
};

// The floor: the price paid out of a purse into a till, and a record of
// the purchase appended.
struct Floor {
    struct Bought {
        int hero;
        Game::TreasureKeeper price;
    };
    // Purses that deal in money, as the heroes' do, so that every one pays.
    Floor()
    {
        for (Game::TreasureKeeper& purse : purses)
            purse.SetUsed(0, true);
        Restock();
    }
    void Round()
    {
        bought.clear();
        for (int i = 0; i < kHeroes; ++i) {
            Game::TreasureKeeper& purse = purses[size_t(i)];
            if (!purse.CanPay(price))
                continue;
            purse.Pay(price);
            till.Add(price);
            bought.push_back({i, price});
        }
        benchmark::DoNotOptimize(bought.data());
    }
    void Restock()
    {
        for (Game::TreasureKeeper& purse : purses)
            purse.Set(0, kGold);
    }
    Game::TreasureKeeper price = Game::Cost(kPrice, 0);
    Game::TreasureKeeper till;
    std::vector<Game::TreasureKeeper> purses = std::vector<Game::TreasureKeeper>(size_t(kHeroes));
    std::vector<Bought> bought;
};

// The floor, and per purchase the three blocks a purchase allocates: its
// order, its callback's copy and the item delivered.
struct DesignFloor {
    static constexpr size_t kBlocks[] = {sizeof(Game::Trading::TradeOrder), sizeof(Game::Trading::BuyBottleOrderCallback),
                                         sizeof(Game::HealthPotion)};
    void Round()
    {
        floor.bought.clear();
        for (int i = 0; i < kHeroes; ++i) {
            Game::TreasureKeeper& purse = floor.purses[size_t(i)];
            if (!purse.CanPay(floor.price))
                continue;
            void* blocks[std::size(kBlocks)];
            for (size_t b = 0; b < std::size(kBlocks); ++b) {
                blocks[b] = ::operator new(kBlocks[b]);
                benchmark::DoNotOptimize(blocks[b]);
            }
            purse.Pay(floor.price);
            floor.till.Add(floor.price);
            floor.bought.push_back({i, floor.price});
            benchmark::ClobberMemory();
            for (void* block : blocks)
                ::operator delete(block);
        }
        benchmark::DoNotOptimize(floor.bought.data());
    }
    Floor floor;
};

using Clock = std::chrono::steady_clock;

void BM_GamePurchase_Bottles(benchmark::State& state)
{
    static const xEntity::eFactoryEntry entries[] = {
        {"bench_purchase_nationality", &Make<Game::EntityNationality>},
        {"bench_purchase_building", &Make<Game::Building>},
        {"bench_purchase_inventory", &Make<Game::VhInventory>},
    };
    (void)entries;
    Market market;
    EntitySeller& seller = *Game::Extender<EntitySeller>(market.market);
    Floor floor;
    floor.bought.reserve(size_t(kHeroes));
    DesignFloor design;
    design.floor.bought.reserve(size_t(kHeroes));
    const eTag potion("small_heal");
    int delivered = 0;
    const auto ours = [&] {
        delivered = 0;
        for (int i = 0; i < kHeroes; ++i) {
            xEntity::eEntity* hero = market.heroes[size_t(i)];
            Game::TreasureKeeper& purse = Market::Purse(hero);
            if (!seller.CanBuy(potion, Game::Trading::kPotion, purse, false))
                continue;
            seller.MakeTradeOrder(potion, Game::Trading::kPotion, purse, market.callbacks[size_t(i)], hero);
            seller.Quant(0.04f);
            delivered += int(Game::Extender<Game::VhInventory>(hero)->Items(0).size());
        }
        benchmark::DoNotOptimize(delivered);
    };
    // Once through first: the lists and the inventories grow their room.
    ours();
    market.Restock();
    Clock::duration oursTime{}, floorTime{}, designTime{};
    uint64_t allocations = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const bool oursFirst = (runs++ % 2) == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == oursFirst) {
                const uint64_t before = xBench::Allocations();
                const auto start = Clock::now();
                ours();
                oursTime += Clock::now() - start;
                allocations += xBench::Allocations() - before;
                market.Restock();
            } else {
                const auto start = Clock::now();
                floor.Round();
                floorTime += Clock::now() - start;
                floor.Restock();
            }
        }
        const auto start = Clock::now();
        design.Round();
        designTime += Clock::now() - start;
        design.floor.Restock();
    }
    if (delivered != kHeroes)
        state.SkipWithError("not every hero got its bottle");
    if (floor.bought.size() != size_t(kHeroes))
        state.SkipWithError("not every purse paid in the floor");
    if (design.floor.bought.size() != size_t(kHeroes))
        state.SkipWithError("not every purse paid in the design's floor");
    const auto micro = [&](Clock::duration d) { return std::chrono::duration<double>(d).count() / double(runs) * 1e6; };
    state.counters["us_ours"] = micro(oursTime);
    state.counters["us_floor"] = micro(floorTime);
    state.counters["ratio"] = micro(oursTime) / micro(floorTime);
    state.counters["us_design"] = micro(designTime);
    state.counters["ratio_design"] = micro(oursTime) / micro(designTime);
    state.counters["allocs/op"] = double(allocations) / double(runs) / double(kHeroes);
}
BENCHMARK(BM_GamePurchase_Bottles)->Unit(benchmark::kMicrosecond);

}  // namespace
