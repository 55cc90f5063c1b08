// One quant of 1,000 thinking units, each choosing a target over 10, 100 or
// 1,000 hostile candidates in its zone: half run a zone attack, each asking
// for a new target (the candidates from the units observer, rated by a stub
// target manager, the best kept; no mover, so the paths finder answers yes),
// half a protection walking around its charge, whose healing, buffing and
// not-aggressive zone attack look for work every think (the candidates are
// unarmed, which such a zone leaves, so nothing is taken up and the quants
// stay alike). Beside it a floor that applies the same tests to a plain array of
// the candidates and keeps the highest rating: "ratio" (ours / floor) at
// most 3 per unit; the shared candidate list allocates nothing once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/ai_purchaser.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_collect_duty_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/buildings/buildings_observer.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/units/units_unit_decour.h"
#include "game/ai/tasks/tasks_hunting_task.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_waypoint_bold_task.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/units/units_units_observer.h"
#include "game_id_ratings.h"
#include "game_kingdom_units.h"
#include "game_knight.h"
#include "game_spawned_entity.h"
#include "game_word_mover.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/helper/helper_waypoints.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"
#include "tests/game/support/priced_offer.h"

namespace {

constexpr int kThinkers = 1000;
constexpr float kZoneRadius = 50.0f;

using Game::Diplomacy;

// Ratings by the candidate's entity id: ties, and some not above 0.
using AttackerRatings = IdRatings;

struct OpenEntity : xEntity::eEntity {
    using eEntity::ExtenderAdd;
};

struct ThinkWorld {
    explicit ThinkWorld(int candidates)
    {
        StartGameWithGlobalsOnce();
        scene.Create();
        kingdoms = CreateKingdoms(2);
        Diplomacy::Get()->SetRelation(kingdoms[0], kingdoms[1], Diplomacy::enemy);
        // The hostile units in the zone, unarmed (so that a protector's
        // zone, which takes only the armed, finds none), listed by the
        // units observer.
        eSeededSpread spread(kZoneRadius * 1.4f);
        while (int(this->candidates.size()) < candidates) {
            const Vec3 at = spread.Next();
            if (at.Norm() >= kZoneRadius)
                continue;
            xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[1], at);
            unit->ExtenderCreate("ideath");
            unit->ExtenderCreate("actionmanager");
            const Game::eEntityNumber spawned(unit, 0);
            eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
            this->candidates.push_back(unit);
        }
        charge = Thinker();
        charge->ExtenderCreate("ideath");
        for (int i = 0; i < kThinkers / 2; ++i) {
            auto& zone = zones.emplace_back(std::make_unique<Game::AI::AttackEntityInZoneTask>());
            zone->Init(Thinker(), nullptr, &attackerRatings);
            auto& protect = protections.emplace_back(std::make_unique<Game::AI::ProtectEntityTask>());
            xEntity::eEntity* protector = Thinker();
            static_cast<OpenEntity*>(protector)->ExtenderAdd(new WordMover);
            static_cast<OpenEntity*>(protector)->ExtenderAdd(new Game::AI::Behaviour);
            protect->Init(protector, nullptr, &attackerRatings);
            Game::AI::ProtectEntityStaticParams guard(0.85f * kZoneRadius, kZoneRadius, -1.0f);
            Game::AI::ProtectEntitySuccess chosen(1.0f, Game::AI::ProtectEntityTask::kId, charge);
            protect->Setup(&guard, &chosen);
            protect->Start();
        }
    }
    ~ThinkWorld()
    {
        zones.clear();
        protections.clear();
        scene.Destroy();
    }
    // A unit of kingdom 0 near the zone, not listed by the units observer.
    xEntity::eEntity* Thinker()
    {
        static const xEntity::eFactoryEntry nationality(
            "bench_think_nationality", []() -> xEntity::eExtender* { return new Game::EntityNationality; });
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new OpenEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        auto* nation = static_cast<Game::EntityNationality*>(entity->ExtenderCreate("bench_think_nationality"));
        nation->SetKingdom(kingdoms[0]);
        nation->SetFatherLand(kingdoms[0]);
        const Vec3 at(kZoneRadius + 5.0f, 0.0f, 0.0f);
        entity->InitPlacement(at, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        return entity;
    }
    void Quant()
    {
        eQuantImpl::current += 16;
        for (size_t i = 0; i < zones.size(); ++i) {
            std::unique_ptr<Game::AI::Success> chosen(zones[i]->FindSuccess(&zone));
            benchmark::DoNotOptimize(chosen.get());
            benchmark::DoNotOptimize(protections[i]->Update());
        }
    }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<xEntity::eEntity*> candidates;
    xEntity::eEntity* charge = nullptr;
    AttackerRatings attackerRatings;
        Game::AI::AttackEntityInZoneStaticParams zone{true, Vec2(0.0f, 0.0f), 5.0f, kZoneRadius};
    std::vector<std::unique_ptr<Game::AI::AttackEntityInZoneTask>> zones;
    std::vector<std::unique_ptr<Game::AI::ProtectEntityTask>> protections;
};

// The zone's tests over the plain array, the highest rating kept.
class ThinkFloor {
public:
    explicit ThinkFloor(ThinkWorld& world) : world_(world) {}
    void Quant()
    {
        for (size_t i = 0; i < world_.zones.size(); ++i) {
            benchmark::DoNotOptimize(Best(world_.zones[i]->Owner(), true, world_.attackerRatings));
            benchmark::DoNotOptimize(Best(world_.protections[i]->Owner(), false, world_.attackerRatings));
        }
    }

private:
    xEntity::eEntity* Best(const xEntity::eEntity* unit, bool aggressive, Game::AI::TargetManager& ratings) const
    {
        const Game::Kingdom* kingdom =
            Game::Kingdoms::Get()->FindKingdom(Game::Extender<Game::EntityNationality>(unit)->FatherLand().tag);
        xEntity::eEntity* best = nullptr;
        float highest = 0.0f;
        for (xEntity::eEntity* entity : world_.candidates) {
            if (entity == unit || !Game::IsAlive(entity) ||
                !Diplomacy::EntitiesHaveRelation(unit, entity, Diplomacy::enemy))
                continue;
            if (const Game::Unit* other = Game::Extender<Game::Unit>(entity); other && !other->canInteract)
                continue;
            if (const Game::Building* building = Game::Extender<Game::Building>(entity); building && !building->can_attack)
                continue;
            const float dx = entity->Position().x - world_.zone.center.x;
            const float dy = entity->Position().y - world_.zone.center.y;
            if (std::sqrt(dx * dx + dy * dy) > kZoneRadius || (!aggressive && !Armed(entity)))
                continue;
            if (Game::FogOfWar::IsFogged(kingdom, entity->Position()))
                continue;
            const float allure = ratings.GetAllure(Game::AI::AttackEntityInZoneTask::kId, entity);
            if (allure > highest) {
                highest = allure;
                best = entity;
            }
        }
        return best;
    }
    static bool Armed(const xEntity::eEntity* entity)
    {
        const Game::UnitActions::ActionManager* actions = Game::UnitActions::ActionManager::Of(entity);
        if (!actions)
            return false;
        for (const Game::UnitActions::UnitAction& action : actions->Actions())
            if (action.Description() &&
                action.Description()->alignment == Game::UnitActions::ActionAlignment::Harm)
                return true;
        return false;
    }

    ThinkWorld& world_;
};

void BM_GameAIThink_ChooseTargets(benchmark::State& state)
{
    ThinkWorld world(int(state.range(0)));
    ThinkFloor floor(world);
    // Warm: the shared candidate list has grown to the largest collection.
    world.Quant();
    xBench::QuantBesideFloor(state, world, floor, kThinkers, "unit");
    // What one zone attacker and one protector find.
    Game::AI::CandidateList found;
    world.zones[0]->CollectCandidates(found, &world.zone);
    state.counters["zone_candidates"] = double(found.size());
    std::unique_ptr<Game::AI::Success> chosen(world.zones[0]->FindSuccess(&world.zone));
    state.counters["zone_chose"] = chosen ? 1.0 : 0.0;
    state.counters["protect_working"] = world.protections[0]->Update() == Game::AI::TaskStatus::Working ? 1.0 : 0.0;
}
BENCHMARK(BM_GameAIThink_ChooseTargets)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One quant of 1,000 walking units, half on a ring of waypoints with the
// bold task, half hunting, their walks never ending (the mover's word stays
// working) and no enemy anywhere, so that each check looks and finds
// nothing. With argument 0 the quant clock stands still after the first
// checks: no deadline falls due, each unit tests its deadline and steps its
// walk. With 1 it advances 16 ms a quant and the checks fall due spread
// over their periods. The floor tests each unit's deadline word and reads
// its mover's path-state word through the same extender look-up: "ratio"
// at most 3 per unit on quants without a check, nothing allocated.
struct WalkWorld {
    explicit WalkWorld(bool advancing) : advancing(advancing), think(0)
    {
        auto* set = xHelper::xWaypoint::eWaypoints::Get();
        constexpr int kRing = 4;
        for (int i = 0; i < kRing; ++i) {
            auto* waypoint = new xHelper::xWaypoint::eWaypoint;
            waypoint->Id(xHelper::eRemapableId("bench_ring_" + std::to_string(i)));
            waypoint->Position(Vec3(200.0f + 40.0f * float(i % 2), 40.0f * float(i / 2), 0.0f));
            waypoint->Transitions().emplace_back(xHelper::eRemapableId("bench_ring_" + std::to_string((i + 1) % kRing)));
            set->Insert(waypoint);
            waypoint->Group(eTag("bench_ring"));
        }
        for (int i = 0; i < kThinkers / 2; ++i) {
            auto& bold = bolds.emplace_back(std::make_unique<Game::AI::WaypointBoldTask>());
            bold->Init(Walker(), nullptr, nullptr);
            Game::AI::WaypointBoldStaticParams params;
            params.aggressive = (i % 2) == 0;
            params.group = "bench_ring";
            bold->Setup(&params, nullptr);
            bold->Start();
            auto& hunt = hunts.emplace_back(std::make_unique<Game::AI::HuntingTask>());
            hunt->Init(Walker(), nullptr, nullptr);
            hunt->Start();
        }
        // The first checks: the hunters' timers armed, the bold ones due.
        Step(16);
        Step(1100);
    }
    ~WalkWorld()
    {
        bolds.clear();
        hunts.clear();
    }
    xEntity::eEntity* Walker()
    {
        xEntity::eEntity* unit = think.Thinker();
        static_cast<OpenEntity*>(unit)->ExtenderAdd(new WordMover);
        walkers.push_back(unit);
        return unit;
    }
    void Step(uint32_t ms)
    {
        eQuantImpl::current += ms;
        for (size_t i = 0; i < bolds.size(); ++i) {
            benchmark::DoNotOptimize(bolds[i]->Update());
            benchmark::DoNotOptimize(hunts[i]->Update());
        }
    }
    void Quant() { Step(advancing ? 16 : 0); }

    bool advancing;
    ThinkWorld think;
    std::vector<xEntity::eEntity*> walkers;
    std::vector<std::unique_ptr<Game::AI::WaypointBoldTask>> bolds;
    std::vector<std::unique_ptr<Game::AI::HuntingTask>> hunts;
};

class WalkFloor {
public:
    explicit WalkFloor(const WalkWorld& world) : world_(world), due_(world.walkers.size(), eQuantImpl::current + 500)
    {
    }
    void Quant()
    {
        int working = 0;
        for (size_t i = 0; i < world_.walkers.size(); ++i) {
            if (int32_t(eQuantImpl::current - due_[i]) >= 0)
                due_[i] += 500;
            Game::AI::eIMover* mover = Game::AI::eIMover::Get(world_.walkers[i]);
            working += mover && mover->GetPathState(0) == Game::AI::PathState_Working;
        }
        benchmark::DoNotOptimize(working);
    }

private:
    const WalkWorld& world_;
    std::vector<uint32_t> due_;
};

void BM_GameAIThink_WalkAndCheck(benchmark::State& state)
{
    WalkWorld world(state.range(0) != 0);
    WalkFloor floor(world);
    xBench::QuantBesideFloor(state, world, floor, kThinkers, "unit");
    state.counters["bold_walking"] = world.bolds[0]->Walking() ? 1.0 : 0.0;
    state.counters["hunt_walking"] = world.hunts[0]->Walking() ? 1.0 : 0.0;
}
BENCHMARK(BM_GameAIThink_WalkAndCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One scan each of the safety retreat, the shopping trip and the duty
// collection over 2,000 listed buildings (three in four of the units'
// kingdom, one in fifty of them a castle), each selling rest, an
// enchantment, armour for the hero and an artefact at prices around the
// hero's 30 gold, its cash machine taking both cards, some with duty to
// collect; the purchaser ranks 8 necessities. Beside it a floor that runs
// the same tests over plain per-building records (kingdom, state, the
// cards taken, the castle mark, the money, the cheapest price of each
// kind, the place): "ratio" (ours / floor) at most 3 per building, nothing
// allocated per scan once warm.
constexpr int kListed = 2000;
constexpr float kHeroGold = 30.0f;

template <class T>
xEntity::eExtender* MakeExtender()
{
    return new T;
}

struct UseScanWorld {
    UseScanWorld()
    {
        static const xEntity::eFactoryEntry entries[] = {
            {"bench_use_building", &MakeExtender<Game::Building>},
            {"bench_use_nationality", &MakeExtender<Game::EntityNationality>},
            {"bench_use_inventory", &MakeExtender<Game::VhInventory>},
        };
        (void)entries;
        kingdoms = think.kingdoms;
        hero = SpawnKingdomUnit(think.scene, kingdoms[0], Vec3(0, 0, 0));
        hero->ExtenderCreate("actionmanager");
        hero->ExtenderCreate("bench_use_inventory");
        DressKnight(hero);
        Game::Utils::CashCard personal(Game::Utils::CashCard::kPersonal, 0.0f);
        personal.classes = {eTag("hero")};
        personal.keeper.Set(0, kHeroGold);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(personal);
        taxer = SpawnKingdomUnit(think.scene, kingdoms[0], Vec3(1, 0, 0));
        Game::Utils::CashCard tax(Game::Utils::CashCard::kTax, 0.0f);
        tax.classes = {eTag("taxer")};
        Game::Extender<Game::Unit>(taxer)->SetTaxCashCard(tax);

        std::string wants;
        for (const char* type : {"armour", "weapon", "action", "artefact", "enchant_help", "enchant_buff",
                                 "potion_health", "elixir_speed"})
            wants += std::string(type) + " high ";
        LoadTextInto(purchaser, "{typenecessity " + wants + "}");

        eSeededSpread spread(500.0f);
        for (int i = 0; i < kListed; ++i) {
            const Vec3 at = spread.Next();
            xEntity::eEntity* building = Listed(i, at);
            Record record;
            record.kingdom = i % 4 == 3 ? 1 : 0;
            record.castle = i % 50 == 0;
            record.money = i % 3 == 0 ? 5.0f : 0.0f;
            record.at = at;
            record.rest = 10.0f * float(i % 7);
            record.wares = {28.0f + float(i % 5), 25.0f + float(i % 9), 20.0f + float(i % 13)};
            records.push_back(record);
            (void)building;
        }
        shelter.Init(hero, nullptr, nullptr);
        shopping.Init(hero, &purchaser, nullptr);
        collecting.Init(taxer, nullptr, nullptr);
        found.reserve(kListed);
    }
    ~UseScanWorld()
    {
        shops.clear();
        Game::UnitDecour::Clear();
    }
    template <class T>
    static void LoadTextInto(T& target, const std::string& text)
    {
        xIo::eBufferStream stream(text.data(), text.size());
        xIo::xSdl::eReader reader(&stream);
        target.Load(reader);
    }
    xEntity::eEntity* Listed(int i, const Vec3& at)
    {
        xEntity::eEntity* building = SpawnedEntity(
            think.scene, {"bench_use_building", "bench_use_nationality", "entity_seller", "home", "entityclasses"});
        auto* nation = Game::Extender<Game::EntityNationality>(building);
        nation->SetKingdom(kingdoms[i % 4 == 3 ? 1 : 0]);
        nation->SetFatherLand(nation->FatherLand());
        building->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        Game::Extender<Game::EntityClasses>(building)->Add(eTag(i % 50 == 0 ? "castle" : "market"));
        auto* own = Game::Extender<Game::Building>(building);
        own->in_build = false;
        auto machine = std::make_unique<Game::Utils::DefaultCashMachine>();
        machine->Accept(Game::Utils::CashCard::kPersonal, eTag("hero"));
        machine->Accept(Game::Utils::CashCard::kTax, eTag("taxer"));
        machine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, i % 3 == 0 ? 5.0f : 0.0f);
        own->SetCashMachine(std::move(machine));
        auto& shop = shops.emplace_back(std::make_unique<Game::Trading::Shop>(building));
        const auto sell = [&](Game::Trading::CommodityKind type, const char* name, float price) {
            shop->Add(
                PricedOffer::Make(type, name, Game::Cost(price, 0.0f)));
        };
        sell(Game::Trading::kRest, "rest", 10.0f * float(i % 7));
        sell(Game::Trading::kEnchant, "ward", 28.0f + float(i % 5));
        sell(Game::Trading::kArmour, "knight/mail", 25.0f + float(i % 9));
        sell(Game::Trading::kArtefact, "amulet", 20.0f + float(i % 13));
        Game::BuildingObserver::Get()->Add(building);
        listed.push_back(building);
        return building;
    }
    void Quant()
    {
        found.clear();
        shelter.CollectCandidates(found, nullptr);
        shopping.CollectCandidates(found, nullptr);
        collecting.CollectCandidates(found, nullptr);
        benchmark::DoNotOptimize(found.data());
    }

    // What the floor reads of a building: its kingdom (0 is the units'),
    // the castle mark, the money in its machine, its place, the price of
    // its rest and of its wares (enchantment, armour, artefact).
    struct Record {
        int kingdom = 0;
        bool castle = false;
        float money = 0.0f;
        Vec3 at;
        float rest = 0.0f;
        std::array<float, 3> wares{};
    };

    ThinkWorld think{0};
    std::vector<Game::KingdomDescriptor> kingdoms;
    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* taxer = nullptr;
    Game::AI::Purchaser purchaser;
    Game::AI::GoSafetyBuildingTask shelter;
    Game::AI::PurchaseTask shopping;
    Game::AI::CollectDutyTask collecting;
    std::vector<std::unique_ptr<Game::Trading::Shop>> shops;
    std::vector<xEntity::eEntity*> listed;
    std::vector<Record> records;
    Game::AI::CandidateList found;
};

class UseScanFloor {
public:
    explicit UseScanFloor(UseScanWorld& world) : world_(world) { found_.reserve(kListed); }
    void Quant()
    {
        found_.clear();
        const std::vector<UseScanWorld::Record>& records = world_.records;
        const std::vector<xEntity::eEntity*>& listed = world_.listed;
        // The retreat: of its kingdom, taking the card, rest within the gold.
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].kingdom == 0 && records[i].rest <= kHeroGold)
                found_.push_back(listed[i]);
        // The trip: the last of the wanted kinds sold within the gold, the
        // nearer of equals.
        const UseScanWorld::Record* best = nullptr;
        int bestMet = -1;
        for (const UseScanWorld::Record& record : records) {
            if (record.kingdom != 0)
                continue;
            int met = -1;
            for (int kind = 0; kind < 3; ++kind)
                if (record.wares[size_t(kind)] <= kHeroGold)
                    met = kind;
            if (met < 0)
                continue;
            if (!best || met != bestMet || record.at.Norm() <= best->at.Norm()) {
                best = &record;
                bestMet = met;
            }
        }
        if (best)
            found_.push_back(listed[size_t(best - records.data())]);
        // The collection: of its kingdom, no castle, money to collect.
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].kingdom == 0 && !records[i].castle && records[i].money >= 1.0f)
                found_.push_back(listed[i]);
        benchmark::DoNotOptimize(found_.data());
    }

private:
    UseScanWorld& world_;
    Game::AI::CandidateList found_;
};

void BM_GameAIThink_BuildingUseScan(benchmark::State& state)
{
    UseScanWorld world;
    UseScanFloor floor(world);
    // Warm: the lists have grown, the sellers have sorted their orders.
    world.Quant();
    floor.Quant();
    xBench::QuantBesideFloor(state, world, floor, kListed, "building");
    Game::AI::CandidateList shelters, shops, collections;
    world.shelter.CollectCandidates(shelters, nullptr);
    world.shopping.CollectCandidates(shops, nullptr);
    world.collecting.CollectCandidates(collections, nullptr);
    state.counters["shelters"] = double(shelters.size());
    state.counters["shops"] = double(shops.size());
    state.counters["collections"] = double(collections.size());
}
BENCHMARK(BM_GameAIThink_BuildingUseScan)->Unit(benchmark::kMicrosecond);

}  // namespace
