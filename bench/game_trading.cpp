// A seller among 200 buildings of its kingdom, its shop of 50 or 200 offers
// spread over the fifteen kinds: units whose guild limits count the guild's
// members and the recruits queued at the seller, lords counting the lords
// among the members, the others plain priced offers.
//
// Quant: one quant of the seller (every kind dirty) and its GetOrders of
// every kind for the current player, rebuilding each list. Beside it the
// floor: the same offers in one flat array per kind, filtered into a list
// that keeps its room by the same availability answers. "ratio" (ours /
// floor) at most 2; "allocs/op" (heap allocations per quant once the lists
// have grown) 0.
//
// CanBuy: 200 CanBuy questions without the flag in a multiplayer game, each
// building its kind's list anew, beside the floor filtering the kind's flat
// array the same way, finding the offer and asking the purse: "ratio" at
// most 2, "allocs/op" 0.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_lord_commodity.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "heap_counting.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "bench/game_start.h"
#include "tests/game/support/priced_offer.h"

namespace {

using Game::Trading::Commodity;
using Game::Trading::CommodityKind;

constexpr int kBuildings = 200;
constexpr int kMembers = 3;
constexpr int kQuestions = 200;
constexpr size_t kKinds = Game::Trading::kCommodityKinds;

const xEntity::eFactoryEntry nationality("bench_trading_nationality",
                                         []() -> xEntity::eExtender* { return new Game::EntityNationality; });
const xEntity::eFactoryEntry building("bench_trading_building",
                                      []() -> xEntity::eExtender* { return new Game::Building; });

struct Market {
    explicit Market(int offers)
    {
        StartGameOnce();
        scene.Create();
        const Game::KingdomDescriptor north(eTag("north"));
        for (int i = 0; i < kBuildings; ++i) {
            auto* entity = new xEntity::eEntity;
            // Of no type: the seller sells from the shop made for it.
            scene.RegisterEntity(entity, true);
            for (const char* name : {"bench_trading_building", "bench_trading_nationality"})
                entity->ExtenderCreate(name);
            if (i == 0)
                entity->ExtenderCreate("entity_seller");
            auto* nation = Game::Extender<Game::EntityNationality>(entity);
            nation->SetKingdom(north);
            nation->SetFatherLand(nation->FatherLand());
            entity->Spawn();
            Game::Extender<Game::Building>(entity)->in_build = false;
            if (Game::BuildingObserver* observer = Game::BuildingObserver::Get())
                observer->Add(entity);
            buildings.push_back(entity);
        }
        seller = buildings[0];
        for (int m = 0; m < kMembers; ++m) {
            auto* member = new xEntity::eEntity;
            member->RawId(xEntity::xRaw::eId("unit_0"));
            scene.RegisterEntity(member, true);
            member->Spawn();
            Game::Extender<Game::Building>(seller)->AddGuildEntity(member);
        }
        shop = std::make_unique<Game::Trading::Shop>(seller);
        for (int i = 0; i < offers; ++i) {
            const CommodityKind kind = CommodityKind(i % int(kKinds));
            const std::string name = "offer_" + std::to_string(i);
            std::unique_ptr<Commodity> offer;
            if (kind == Game::Trading::kUnits) {
                auto unit = std::make_unique<Game::Trading::CommodityUnit>(
                    xEntity::xRaw::eId("unit_" + std::to_string(i % 3)), 0);
                // As the editor's handler copies them: of the kind of the
                // guild's members, every other one has room for one more.
                unit->guildLimit.raw = unit->rawId.Text();
                unit->guildLimit.max_count = float(kMembers + (i / int(kKinds)) % 2);
                offer = std::move(unit);
            } else if (kind == Game::Trading::kLord || kind == Game::Trading::kUnitUpgrade) {
                // Kinds the seller's questions take as their own class.
                offer = Game::Trading::NewCommodity(kind);
                offer->cost.value = Game::Cost(10.0f + float(i % 7), 0.0f);
            } else {
                offer = PricedOffer::Make(kind, name.c_str(), Game::Cost(10.0f + float(i % 7), 0.0f));
            }
            offer->id.value = eTag(name);
            Commodity* added = &shop->Add(std::move(offer));
            flat[size_t(kind)].push_back(added);
            names.push_back({added->id.value, kind});
        }
        purse.Set(0, 13.0f);
        purse.SetUsed(1, true);
    }
    ~Market()
    {
        Game::Multiplayer::SetInitialized(false);
        shop.reset();
        scene.Destroy();
        GlobalDestroy("mod");
    }
    Game::Trading::EntitySeller& Seller() const { return *Game::Extender<Game::Trading::EntitySeller>(seller); }

    xScene::eScene scene;
    std::vector<xEntity::eEntity*> buildings;
    xEntity::eEntity* seller = nullptr;
    std::unique_ptr<Game::Trading::Shop> shop;
    // The same offers, by kind, for the floor.
    std::array<std::vector<Commodity*>, kKinds> flat;
    std::vector<std::pair<eTag, CommodityKind>> names;
    Game::TreasureKeeper purse;
};

// The floor's list, emptied in place like the seller's.
struct Floor {
    const std::vector<Commodity*>& Filter(const std::vector<Commodity*>& offers, bool forCurrentPlayer,
                                          const xEntity::eEntity* building)
    {
        list.clear();
        for (Commodity* offer : offers)
            if (offer->IsAvailable(forCurrentPlayer, building))
                list.push_back(offer);
        return list;
    }
    std::vector<Commodity*> list;
};

using Clock = std::chrono::steady_clock;

// Runs ours and the floor in turns, reporting both, their ratio and the
// allocations of ours per operation.
template <typename Ours, typename Plain>
void BesideFloor(benchmark::State& state, const Ours& ours, const Plain& plain)
{
    // The lists grow to their room first.
    ours();
    plain();
    Clock::duration oursTime{}, floorTime{};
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
            } else {
                const auto start = Clock::now();
                plain();
                floorTime += Clock::now() - start;
            }
        }
    }
    const auto micro = [&](Clock::duration d) { return std::chrono::duration<double>(d).count() / double(runs) * 1e6; };
    state.counters["us_ours"] = micro(oursTime);
    state.counters["us_floor"] = micro(floorTime);
    state.counters["ratio"] = micro(oursTime) / micro(floorTime);
    state.counters["allocs/op"] = double(allocations) / double(runs);
}

void BM_GameTrading_QuantGetOrders(benchmark::State& state)
{
    Market market(int(state.range(0)));
    Game::Trading::EntitySeller& seller = market.Seller();
    std::array<Floor, kKinds> floors;
    size_t listed = 0;
    const auto ours = [&] {
        seller.Quant(0.04f);
        for (size_t kind = 0; kind < kKinds; ++kind)
            benchmark::DoNotOptimize(seller.GetOrders(CommodityKind(kind), true).data());
    };
    const auto plain = [&] {
        listed = 0;
        for (size_t kind = 0; kind < kKinds; ++kind)
            listed += floors[kind].Filter(market.flat[kind], true, market.seller).size();
        benchmark::DoNotOptimize(listed);
    };
    BesideFloor(state, ours, plain);
    size_t sellers = 0;
    for (size_t kind = 0; kind < kKinds; ++kind)
        sellers += seller.GetOrders(CommodityKind(kind), true).size();
    state.counters["listed"] = double(listed);
    if (sellers != listed)
        state.SkipWithError("the seller and the floor list different offers");
}
BENCHMARK(BM_GameTrading_QuantGetOrders)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_GameTrading_CanBuyMultiplayer(benchmark::State& state)
{
    Market market(int(state.range(0)));
    Game::Trading::EntitySeller& seller = market.Seller();
    Game::Multiplayer::SetInitialized(true);
    const Game::KingdomDescriptor kingdom = Game::EntityKingdomDescriptor(market.seller);
    Floor floor;
    // The questions walk the offers the seller holds, in order, each one
    // asked by name (of an offer it lacks it would raise its error).
    std::vector<std::pair<eTag, CommodityKind>> names;
    for (const auto& [name, kind] : market.names)
        for (const Commodity* offer : floor.Filter(market.flat[size_t(kind)], false, market.seller))
            if (offer->id.value == name)
                names.push_back({name, kind});
    int oursYes = 0, floorYes = 0;
    const auto ours = [&] {
        oursYes = 0;
        for (int q = 0; q < kQuestions; ++q) {
            const auto& [name, kind] = names[size_t(q) % names.size()];
            oursYes += seller.CanBuy(name, kind, market.purse, false);
        }
        benchmark::DoNotOptimize(oursYes);
    };
    const auto plain = [&] {
        floorYes = 0;
        for (int q = 0; q < kQuestions; ++q) {
            const auto& [name, kind] = names[size_t(q) % names.size()];
            for (const Commodity* offer : floor.Filter(market.flat[size_t(kind)], false, market.seller))
                if (offer->id.value == name) {
                    floorYes += market.purse.CanPay(offer->GetCost(kingdom, nullptr));
                    break;
                }
        }
        benchmark::DoNotOptimize(floorYes);
    };
    BesideFloor(state, ours, plain);
    state.counters["bought"] = double(oursYes);
    if (oursYes != floorYes)
        state.SkipWithError("the seller and the floor answer differently");
}
BENCHMARK(BM_GameTrading_CanBuyMultiplayer)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
