// A hero at a shop: RankPurchaseTypes and ChooseCommodity over 50
// commodities of each of the nine commodity types, none of which the hero
// can afford, so that every ranked type walks its whole list. Beside it
// the hand-written floor: the twenty (deficit, type) pairs sorted by a
// plain comparator and the seller's same lists scanned with the same price
// test, each price read straight from the commodity's price field (the
// cheapest way the data allows). "ratio" (ours / floor) is the target, at
// most 1.5. "ratio_priced" is reported beside it: a floor that asks each
// commodity's price operation once per list instead of reading the field.
// Then a decoration file of about 1 MB read into the tables, beside the
// bare XML load of the same bytes, reported as "ratio".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_purchaser.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/units/internal/unit_decour_read.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
#include "game/xml/xml_document.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "game_knight.h"
#include "game_spawned_entity.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"
#include "tests/game/support/priced_offer.h"

namespace {

using Game::AI::Purchaser;
using Game::Trading::Commodity;
using Game::Trading::CommodityKind;

constexpr int kPerType = 50;
constexpr CommodityKind kTypes[] = {Game::Trading::kPotion, Game::Trading::kWeapon,   Game::Trading::kArmour,
                                    Game::Trading::kAction, Game::Trading::kElixir,   Game::Trading::kArtefact,
                                    Game::Trading::kEnchant, Game::Trading::kRest, Game::Trading::kExperience};

struct Shopping {
    Shopping()
    {
        StartGameOnce();
        scene.Create();
        hero = Entity({"unit", "bench_inventory", "actionmanager", "bench_nationality"});
        DressKnight(hero);
        Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
        card.classes = {eTag("hero")};
        card.keeper.Set(0, 30.0f);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(card);

        building = Entity({"bench_building", "entity_seller"});
        // A complete shop: it carries no health that would tell its spawn so.
        Game::Extender<Game::Building>(building)->in_build = false;
        auto machine = std::make_unique<Game::Utils::DefaultCashMachine>();
        machine->Accept(Game::Utils::CashCard::kPersonal, eTag("hero"));
        Game::Extender<Game::Building>(building)->SetCashMachine(std::move(machine));
        shop = std::make_unique<Game::Trading::Shop>(building);
        for (const CommodityKind type : kTypes)
            for (int i = 0; i < kPerType; ++i) {
                const std::string name = (type == Game::Trading::kArmour || type == Game::Trading::kWeapon ? "knight/" : "") +
                                         std::string("item_") + std::to_string(type) + "_" + std::to_string(i);
                // Dearer than the hero's 30: nothing is bought.
                shop->Add(
                    PricedOffer::Make(type, name.c_str(), Game::Cost(40.0f + float(i), 0.0f)));
            }

        std::string entries;
        for (int type = 0; type < Game::AI::kPurchaseTypes; ++type)
            entries += std::string(Game::AI::PurchaseTypeName(type)) + " " + Game::AI::NecessityName(type % 4) + " ";
        const std::string text = "{typenecessity " + entries + "}";
        xIo::eBufferStream stream(text.data(), text.size());
        xIo::xSdl::eReader reader(&stream);
        purchaser.Load(reader);
    }
    ~Shopping()
    {
        shop.reset();
        scene.Destroy();
        Game::UnitDecour::Clear();
    }

    xEntity::eEntity* Entity(std::initializer_list<const char*> extenders) { return SpawnedEntity(scene, extenders); }

    xScene::eScene scene;
    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* building = nullptr;
    std::unique_ptr<Game::Trading::Shop> shop;
    Purchaser purchaser;
};

// The extenders the game's table leaves to their own subsystems.
template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

// The floor: plain pairs sorted by a plain comparator, then the seller's
// lists scanned. Priced, each list's prices are asked of the commodities
// once; plain, each commodity's price field is read where it is compared.
struct Floor {
    std::array<float, 20> weight{};
    std::array<int, 20> necessity{};
    std::array<float, 20> share{};
    std::array<CommodityKind, 20> listOf{};
    Game::Trading::EntitySeller* seller = nullptr;
    const xEntity::eEntity* hero = nullptr;

    std::array<std::pair<float, int>, 20> Ranked() const
    {
        std::array<std::pair<float, int>, 20> ranked;
        for (int i = 0; i < 20; ++i)
            ranked[size_t(i)] = {weight[size_t(i)] - share[size_t(i)], i};
        std::sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
            if (necessity[size_t(a.second)] != necessity[size_t(b.second)])
                return necessity[size_t(a.second)] < necessity[size_t(b.second)];
            if (a.first != b.first)
                return a.first > b.first;
            return a.second < b.second;
        });
        return ranked;
    }

    [[gnu::noinline]] int Run(float gold) const
    {
        int found = -1;
        for (const auto& entry : Ranked()) {
            if (entry.second == 0)
                continue;
            for (const Commodity* commodity : seller->GetOrders(listOf[size_t(entry.second)], true))
                if (commodity->cost.value.Get(0) <= gold)
                    found = entry.second;
        }
        return found;
    }

    [[gnu::noinline]] int RunPriced(float gold) const
    {
        std::array<std::vector<float>, 15> prices;
        const Game::KingdomDescriptor kingdom;
        int found = -1;
        for (const auto& entry : Ranked()) {
            if (entry.second == 0)
                continue;
            const CommodityKind type = listOf[size_t(entry.second)];
            const auto& list = seller->GetOrders(type, true);
            std::vector<float>& priced = prices[size_t(type)];
            if (priced.empty())
                for (const Commodity* commodity : list)
                    priced.push_back(commodity->GetCost(kingdom, hero).Get(0));
            for (const float price : priced)
                if (price <= gold)
                    found = entry.second;
        }
        return found;
    }
};

void BM_GameAiPurchase_ChooseCommodity(benchmark::State& state)
{
    static const xEntity::eFactoryEntry entries[] = {
        {"bench_nationality", &Make<Game::EntityNationality>},
        {"bench_building", &Make<Game::Building>},
        {"bench_inventory", &Make<Game::VhInventory>},
    };
    Shopping shopping;
    Floor floor;
    floor.weight = shopping.purchaser.weight;
    for (int i = 0; i < 20; ++i)
        floor.necessity[size_t(i)] = shopping.purchaser.necessity[size_t(i)];
    floor.share[1] = 0.2f;
    floor.share[2] = 0.1f;
    floor.seller = Game::Extender<Game::Trading::EntitySeller>(shopping.building);
    floor.hero = shopping.hero;
    floor.listOf = {Game::Trading::kUnits, Game::Trading::kArmour,  Game::Trading::kWeapon,  Game::Trading::kAction,
                    Game::Trading::kArtefact, Game::Trading::kEnchant, Game::Trading::kEnchant, Game::Trading::kEnchant,
                    Game::Trading::kEnchant, Game::Trading::kPotion,  Game::Trading::kPotion};
    for (size_t i = 11; i < 20; ++i)
        floor.listOf[i] = Game::Trading::kElixir;

    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, plain{}, priced{};
    int64_t calls = 0;
    CommodityKind type = Game::Trading::kUnits;
    eTag name;
    // The three take turns at going first, so that none is always the one
    // that finds the shop's data where the one before left it.
    const auto runOurs = [&] {
        benchmark::DoNotOptimize(shopping.purchaser.ChooseCommodity(shopping.hero, shopping.building, type, name));
    };
    const auto runPlain = [&] { benchmark::DoNotOptimize(floor.Run(30.0f)); };
    const auto runPriced = [&] { benchmark::DoNotOptimize(floor.RunPriced(30.0f)); };
    const auto timed = [](const auto& run, Clock::duration& total) {
        const auto start = Clock::now();
        run();
        total += Clock::now() - start;
    };
    for (auto _ : state) {
        switch (calls % 3) {
        case 0:
            timed(runOurs, ours), timed(runPlain, plain), timed(runPriced, priced);
            break;
        case 1:
            timed(runPlain, plain), timed(runPriced, priced), timed(runOurs, ours);
            break;
        default:
            timed(runPriced, priced), timed(runOurs, ours), timed(runPlain, plain);
            break;
        }
        ++calls;
    }
    const auto micro = [&](Clock::duration d) { return std::chrono::duration<double>(d).count() / double(calls) * 1e6; };
    state.counters["us_ours"] = micro(ours);
    state.counters["us_floor"] = micro(plain);
    state.counters["us_floor_priced"] = micro(priced);
    state.counters["ratio"] = micro(ours) / micro(plain);
    state.counters["ratio_priced"] = micro(ours) / micro(priced);
}
BENCHMARK(BM_GameAiPurchase_ChooseCommodity)->Unit(benchmark::kMicrosecond);

// About 1 MB of weapons and units in the text form.
std::string DecorationFile()
{
    std::string text = "<root><Weapons>";
    for (int g = 0; text.size() < 500000; ++g) {
        text += "<g><s_group>group" + std::to_string(g) + "</s_group>";
        for (int w = 0; w < 20; ++w)
            text += "<w><s_name>Items\\Weapon_" + std::to_string(g) + "_" + std::to_string(w) +
                    "</s_name><f_cost>12.5</f_cost><s_soundtype>blade</s_soundtype><f_timeDiff>1</f_timeDiff>"
                    "<s_fx1>fx/fire</s_fx1></w>";
        text += "</g>";
    }
    text += "</Weapons><Units>";
    for (int u = 0; text.size() < 1000000; ++u) {
        text += "<u><s_n>Unit" + std::to_string(u) + "</s_n><UseableWeapons><s_a>group1</s_a><s_b>group2</s_b></UseableWeapons><Armour>";
        for (int a = 0; a < 4; ++a)
            text += "<a><i_grade>" + std::to_string(a) + "</i_grade><f_cost>30</f_cost><s_item>mail</s_item><s_attachpoint>chest</s_attachpoint></a>";
        text += "</Armour><Upgrades><x><i_level>3</i_level><s_name>Items\\Helmet</s_name><s_attachpoint>head</s_attachpoint></x></Upgrades></u>";
    }
    return text + "</Units></root>";
}

void BM_GameAiPurchase_DecorationFile(benchmark::State& state)
{
    StartGameOnce();
    const std::string text = DecorationFile();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
            DXML::Document document;
            document.Load(in, DXML::LOAD_DETECT, "decour.xml");
            Game::xInternal::ReadUnitDecour(document.GetRoot());
            Game::UnitDecour::Clear();
        }
        const auto t1 = Clock::now();
        {
            StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
            DXML::Document document;
            benchmark::DoNotOptimize(document.Load(in, DXML::LOAD_DETECT, "decour.xml"));
        }
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["bytes"] = double(text.size());
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_GameAiPurchase_DecorationFile)->Unit(benchmark::kMillisecond);

}  // namespace
