// The units' motives and targets.
// - One health change (7000347) reaching N units that each carry a
//   "HealthReflex", beside its floor: N direct calls of the same test (the
//   event's data names the reflex's owner). "ratio" (ours / floor) at most 2.
// - The hero's target manager rating 1,000 candidates for the attack task
//   (distance, danger and loot with its relations), beside a hand-written
//   floor of the same terms through the same look-ups. "ratio" at most 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_allure_factors.h"
#include "game/ai/ai_hero_target_manager.h"
#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/ai_reflexes.h"
#include "game/ai/ai_safety_field.h"
#include "game/ai/ai_task.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

using clock_type = std::chrono::steady_clock;

xEntity::eExtender* MakeNationality() { return new Game::EntityNationality; }
xEntity::eExtender* MakeClasses() { return new Game::EntityClasses; }

// Reads a resource from text in memory. The stream is built on the text's own characters, so the
// text has to live until the call returns; the temporaries passed below do.
void Load(eResource& resource, const std::string& text)
{
    xIo::eBufferStream stream(text.data(), text.size());
    xIo::xSdl::eReader reader(&stream);
    resource.Load(reader);
}

// A game-mode scene over a 512-unit map, with one kingdom.
struct World {
    World()
    {
        StartGameOnce();
        // Function-local statics, so the two names are registered once per process however many
        // worlds are built. The names have to be known before an ExtenderCreate asks for them.
        static const xEntity::eFactoryEntry nationality("bench_motives_nationality", &MakeNationality);
        static const xEntity::eFactoryEntry classes("bench_motives_classes", &MakeClasses);
        scene.Create();
        scene.GameMode(true);
        xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
        // Expects the manager to hold an item already, and the first one to be an eClipperItem:
        // neither is checked. The units placed below stay within 250 of the origin on both axes.
        static_cast<xScene::eClipperItem*>(clippers->Items().front())->clipper.Init(Vec2(512, 512));
        clippers->Update();
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::SafetyField::Get();
        // The quant clock is global and is not put back afterwards, so each further world moves it
        // on by another 40 before the field's quant.
        eQuantImpl::current += 40;
        Game::SafetyField::Get()->Quant();
    }
    ~World() { scene.Destroy(); }

    // Returns the entity registered and placed but not yet spawned, so that the caller can add and
    // load extenders first and then call Spawn itself. The prototype is shared by the entities of
    // every world and is never deleted.
    xEntity::eEntity* Entity(float x, float y)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        return entity;
    }

    xScene::eScene scene;
    Game::KingdomDescriptor north{eTag("north")};
};

// The floor's test: the event's data names the owner.
__attribute__((noinline)) bool NamesOwner(const eEvent& event, const xEntity::eEntity* owner)
{
    // The cast gives null both for an event without data and for data of another type, and either
    // counts as not naming the owner.
    const auto* change = dynamic_cast<const Game::eValueChanged*>(event.Data());
    return change && change->entity == owner;
}

void BM_GameAiMotives_HealthEvent(benchmark::State& state)
{
    const int units = int(state.range(0));
    World world;
    std::vector<xEntity::eEntity*> owners;
    for (int i = 0; i < units; ++i) {
        // Rows of 500 units, one apart: unit 1,234 stands at x = 234 - 250 = -16 and y = 2 - 250 =
        // -248.
        xEntity::eEntity* unit = world.Entity(float(i % 500) - 250.0f, float(i / 500) - 250.0f);
        unit->ExtenderCreate("motivationmodifier");
        Load(*Game::Extender<Game::AI::MotivationModifierExtender>(unit),
             "{motivationmodifiers {HealthReflex {health_percent 30}}}");
        unit->Spawn();
        owners.push_back(unit);
    }
    // The changed unit is healthy: its reflex looks and does nothing.
    xEntity::eEntity* changed = owners[size_t(units / 2)];
    changed->ExtenderCreate("health");
    // 90 of 100 lies well above the reflex's 30 percent. The value is set before the loop, so
    // nothing this call sets off is timed.
    Game::Extender<Game::Health>(changed)->SetValue(Utility::ValueBounds<float>(90, 0, 100), true);
    // The events carry only the address of this object, so it has to outlive the whole loop.
    const Game::eValueChanged change(changed, -1.0f);
    clock_type::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        eEvent(Game::EVENT_HEALTH_CHANGED, &change).Send();
        const auto t1 = clock_type::now();
        // Built anew inside the timed part, as the event above is, so both sides pay for its
        // construction. Exactly one owner matches, so "named" ends at 1.
        eEvent event(Game::EVENT_HEALTH_CHANGED, &change);
        int named = 0;
        for (const xEntity::eEntity* owner : owners)
            named += NamesOwner(event, owner);
        benchmark::DoNotOptimize(named);
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    const double runs = double(state.iterations());
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / runs * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / runs * 1e6;
    // Both sums cover the same iterations, so the totals are divided directly: 30 ms against 20 ms
    // gives 1.5.
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_GameAiMotives_HealthEvent)->Arg(1000)->Arg(10000);

// Names a task class; makes nothing.
class NameOnly : public Utility::BaseObjectCreator<Game::AI::Task> {
public:
    // The benchmark needs only the class's name in the factory, to get a task id for it; no task
    // is created here.
    Game::AI::Task* Create() const override { return nullptr; }
    string GetName() const override { return kId; }
    const char* GetClassName() const override { return kId; }
    static constexpr const char* kId = "AttackEntityTask";
};

// The attack task's terms written out: D + R + L with the loot relations.
struct Floor {
    // The sums of both sides are compared for exact equality, so the terms must keep the manager's
    // float arithmetic: even a harmless-looking regrouping can change the last bit.
    float operator()(const xEntity::eEntity* owner, const xEntity::eEntity* target) const
    {
        const Game::AI::HeroAllureFactors& f = Game::AI::HeroAllureFactors::Instance();
        const Game::Level* levelExtender = Game::Level::FromEntity(owner);
        // Without a level extender the level is -1: the danger is then divided by 1 and the loot
        // by 4. For the hero's level 7 the divisors are 7 and 12.
        const int level = levelExtender ? levelExtender->CurrentLevel() : -1;
        const float dx = owner->Position().x - target->Position().x;
        const float dy = owner->Position().y - target->Position().y;
        const float d = -(f.dist * manager.cl_dist * std::sqrt(dx * dx + dy * dy));
        // Not checked for null: the owner must carry a nationality, which the hero is given before
        // it spawns.
        const auto* nationality = Game::Extender<Game::EntityNationality>(owner);
        const float value = field->GetValue(nationality->FatherLand(), target->Position());
        // Only negative field values are danger; a positive one counts as 0.
        const float danger = value < 0.0f ? -value : 0.0f;
        const float part = f.danger_1 * danger / float(level < 1 ? 1 : level) - f.danger_2;
        // Cut off at zero, so that a danger smaller than danger_2 does not turn into a bonus.
        const float r = -(manager.cl_danger * (part > 0.0f ? part : 0.0f));
        float loot = Game::EntityPrimeCost::CostOf(target) * f.loot * manager.cl_loot / float(level + 5);
        // Without loot the class look-up is skipped. Otherwise the multiplier of every tag the
        // target has is applied, one on top of another.
        if (loot > 0.0f)
            if (const auto* classes = Game::Extender<Game::EntityClasses>(target))
                for (const auto& [tag, multiplier] : manager.lootRelations)
                    if (classes->Has(tag))
                        loot *= multiplier;
        return d + r + loot;
    }
    // Held by reference, so the manager must outlive the floor, and later changes to its factors
    // show here too.
    const Game::AI::HeroTargetManager& manager;
    const Game::SafetyField* field;
};

void BM_GameAiMotives_HeroAllure(benchmark::State& state)
{
    constexpr int kCandidates = 1000;
    World world;
    // True only if the name had no id yet, so that this run removes at its end just what it
    // registered itself.
    const bool registered = Game::AI::GetTaskId(NameOnly::kId) == nullptr;
    if (registered)
        Game::AI::TaskFactory::RegisterClass<Game::AI::Task>(NameOnly::kId, new NameOnly);
    const char* attack = Game::AI::GetTaskId(NameOnly::kId);
    xEntity::eEntity* hero = world.Entity(0, 0);
    hero->ExtenderCreate("level");
    Game::Extender<Game::Level>(hero)->SetMaxLevel(30);
    Game::Extender<Game::Level>(hero)->SetLevel(7);
    static_cast<Game::EntityNationality*>(hero->ExtenderCreate("bench_motives_nationality"))->SetKingdom(world.north);
    hero->Spawn();
    Game::AI::HeroTargetManager manager;
    {
        // Sets the distance and loot weights and the two relations; the danger weight is not named
        // and keeps the manager's own value.
        const std::string block = "{allurefactors {cl_dist 1.5} {cl_loot 2}}{loot_relations \"beast\" 3 \"undead\" 2}";
        xIo::eBufferStream stream(block.data(), block.size());
        xIo::xSdl::eReader reader(&stream);
        manager.Load(reader);
    }
    manager.owner = hero;
    std::vector<xEntity::eEntity*> candidates;
    // A fixed seed gives the same numbers in every run. The product wraps at 32 bits, and the
    // upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, exact in a
    // float.
    uint32_t seed = 777;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < kCandidates; ++i) {
        xEntity::eEntity* target = world.Entity((next() - 0.5f) * 500.0f, (next() - 0.5f) * 500.0f);
        // Costs run from 10 to 99 and then repeat: candidate 95 costs 10 + 5 = 15.
        Load(*target->ExtenderCreate("entityprimecost"), "{cost " + std::to_string(10 + i % 90) + "}");
        auto* classes = static_cast<Game::EntityClasses*>(target->ExtenderCreate("bench_motives_classes"));
        // Candidates 0, 3, 6 and so on are beasts, the others undead, so each one matches exactly
        // one of the two loot relations.
        classes->Add(eTag(i % 3 == 0 ? "beast" : "undead"));
        target->Spawn();
        candidates.push_back(target);
        // Strengths go from 0 to -6, negative being danger: candidate 13 emits -6, and every
        // seventh one, starting with the first, emits 0.
        Game::SafetyField::Get()->Emit(world.north, target->Position(), 4.0f, -float(i % 7), true);
    }
    const Floor floor{manager, Game::SafetyField::Get()};
    clock_type::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        float sum = 0.0f;
        for (xEntity::eEntity* target : candidates)
            sum += manager.GetAllure(attack, target);
        // Passed as const, so that the compiler must produce the sum but need not assume it was
        // changed before the comparison below.
        benchmark::DoNotOptimize(std::as_const(sum));
        const auto t1 = clock_type::now();
        float floorSum = 0.0f;
        for (const xEntity::eEntity* target : candidates)
            floorSum += floor(hero, target);
        benchmark::DoNotOptimize(std::as_const(floorSum));
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
        // Exact equality works because both loops add the same terms in the same order. The check
        // comes after both times are taken and costs neither side anything.
        if (sum != floorSum)
            state.SkipWithError("the floor rates otherwise");
    }
    // The library may call this function several times to settle the iteration count; removing the
    // name lets the next call register it again.
    if (registered)
        Game::AI::TaskFactory::UnregisterClass(NameOnly::kId);
    const double runs = double(state.iterations());
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / runs * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / runs * 1e6;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_GameAiMotives_HeroAllure);

}  // namespace
