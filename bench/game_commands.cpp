// A mission command's keyword as a trigger runs it. 10,000 runs of the
// compiled call {SC_Change_pl_gold  "north" 1} on a script stack beside
// the same work called directly (the kingdom found by name, its money set,
// the event sent): what the script adds to the command's own cost. "ratio"
// (script / direct) with the allocations per run of each; the target is at
// most 1.5.
//
// Before anything is measured, both ways must move the money by one: a
// broken path is never measured.
//
// TermTagsCount: the trigger condition {expr {st_tags_count "horde" "<<" 1}}
// evaluated as the trigger's check runs it, over a tag on 5,000 entities
// (living units, dead units, buildings), beside a floor loop that counts
// the same list with the same tests; "ratio" (term / floor) with the
// allocations per evaluation; the target is at most 1.3 with nothing
// allocated.
//
// UnitPerkClass: the compiled call {sc_unit_perk_class 0 "<10 ids>" "" ""
// "haste"} over 16 kingdoms of 1,000 listed units each, one unit in ten of
// a listed prototype, beside a floor loop over the same records comparing
// the raw ids and calling ApplyPerk for the same units; "ratio" (walk /
// floor) with the allocations per run and per touched unit; the target is
// at most 1.3 with nothing allocated per unit.
//
// ExperienceClass: the compiled call {sc_experience_class "<4 ids>" 1 ""}
// over 16 kingdoms of 1,000 listed units each with a level, one unit in ten
// of a listed prototype, beside a floor loop over the same lists comparing
// the raw ids and calling AddExperience for the same units; "ratio" (walk /
// floor) with the allocations per run and per touched unit; the target is
// at most 1.3 with nothing allocated per unit.
//
//     game_bench --benchmark_filter=CommandGold
//     game_bench --benchmark_filter=TermTagsCount
//     game_bench --benchmark_filter=UnitPerkClass
//     game_bench --benchmark_filter=ExperienceClass
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "bench/game_perks.h"
#include "bench/game_start.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_codes.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/magic/magic_rpg_module.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/commands/commands_change_player_gold.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger_threads.h"
#include "heap_counting.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "tests/support/sdl_text.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kRuns = 10000;
const char* const kCall = "{SC_Change_pl_gold  \"north\" 1}";

void Fail(const char* what)
{
    std::fprintf(stderr, "game_commands: %s\n", what);
    std::abort();
}

// The keyword's work without the script: what the call comes down to.
void Direct(const string& name, int gold)
{
    Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindByName(name);
    kingdom->Set(0, kingdom->Get(0) + float(gold));
    Game::TriggerSystem::GoldChangedByMission data(kingdom, gold);
    eEvent(Game::TriggerSystem::SC_ChangePlayerGold::kGoldChanged, &data).Send();
}

void Scripted(xScript::eInstance& instance, const xScript::eAtom& call)
{
    xScript::eStack* stack = xScript::eStack::Create(&instance);
    stack->SetCode(&call);
    xRix::eValue result;
    instance.Execute(stack, false, &result);
}

void CommandGold(benchmark::State& state)
{
    xTest::CreateStartModules();
    Game::RegisterAll();
    xScene::eScene scene;
    scene.Create();
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    xScript::eInstance instance(nullptr, nullptr, &xScript::StaticBase());
    std::unique_ptr<xScript::eAtom> call;
    {
        xScript::eChangeCollection scope(nullptr, &xScript::StaticBase());
        string error;
        call.reset(xScript::LoadAtom(kCall, &error));
        if (!call || !error.empty())
            Fail("the call did not load");
    }
    Scripted(instance, *call);
    if (north->Gold() != 1.0f)
        Fail("the scripted call did not move the money");
    Direct("north", 1);
    if (north->Gold() != 2.0f)
        Fail("the direct call did not move the money");

    using clock = std::chrono::steady_clock;
    clock::duration scripted{}, direct{};
    uint64_t scriptedAllocations = 0, directAllocations = 0;
    const string name = "north";
    for (auto _ : state) {
        north->Set(0, 0.0f);
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        for (int i = 0; i < kRuns; ++i)
            Scripted(instance, *call);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (int i = 0; i < kRuns; ++i)
            Direct(name, 1);
        const auto t2 = clock::now();
        scriptedAllocations += a1 - a0;
        directAllocations += xBench::Allocations() - a1;
        scripted += t1 - t0;
        direct += t2 - t1;
        benchmark::DoNotOptimize(north->Gold());
    }
    const double runs = double(state.iterations()) * kRuns;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["script_ns_per_run"] = ns(scripted).count() / runs;
    state.counters["direct_ns_per_run"] = ns(direct).count() / runs;
    state.counters["ratio"] = direct.count() > 0 ? double(scripted.count()) / double(direct.count()) : 0.0;
    state.counters["script_allocs_per_run"] = double(scriptedAllocations) / runs;
    state.counters["direct_allocs_per_run"] = double(directAllocations) / runs;
    call.reset();
    scene.Destroy();
}
BENCHMARK(CommandGold)->Unit(benchmark::kMillisecond);

constexpr int kHorde = 5000;
constexpr int kChecks = 1000;
const char* const kCondition = "{expr {st_tags_count \"horde\" \"<<\" 1}}";

// The same count with the same tests, over the same list.
bool Floor(const eTag& tag)
{
    int32_t count = 0;
    for (const xEntity::eEntity* entity : xEntity::eTaggedEntities::SE_Find()->Entities())
        if (xEntity::Tagged(entity, tag))
            count += !Game::EntityClasses::IsUnit(entity) || Game::IsAlive(entity);
    return Game::CompareValues("<<", count, 1);
}

// A third living units, a third dead units, a third buildings.
void Horde(xScene::eScene& scene)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kHorde; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->ExtenderCreate("entityclasses");
        entity->ExtenderCreate("ideath");
        Game::Extender<Game::EntityClasses>(entity)->Add(eTag(i % 3 == 2 ? "building" : "unit"));
        xTest::eTextReader state(i % 3 == 1 ? "{is_alive 0}" : "{is_alive 1}");
        entity->ExtenderFind("ideath")->Load(state.reader);
        entity->Spawn();
        xEntity::Tagged(entity, eTag("horde"), true);
    }
}

void TermTagsCount(benchmark::State& state)
{
    xTest::CreateStartModules();
    Game::RegisterAll();
    xScene::eScene scene;
    scene.Create();
    Horde(scene);
    // Compiled and checked as the mission's triggers are.
    xHelper::eTriggerThreads* threads = xHelper::eTriggerThreads::Get();
    std::unique_ptr<xScript::eAtom> condition = threads->Compile(kCondition, nullptr);
    if (!condition)
        Fail("the condition did not compile");
    const eTag horde("horde");
    if (Game::TriggerSystem::ST_TagsCount::Count("horde") != 2 * kHorde / 3 || Floor(horde))
        Fail("the count is not that of the living units and the buildings");
    auto check = [&] { return threads->Evaluate(condition.get()); };
    // A broken path that never holds is not measured either.
    const std::unique_ptr<xScript::eAtom> more = threads->Compile("{expr {st_tags_count \"horde\" \">\" 1}}", nullptr);
    if (check() || !more || !threads->Evaluate(more.get()))
        Fail("the condition does not follow the count");

    using clock = std::chrono::steady_clock;
    clock::duration term{}, floor{};
    uint64_t termAllocations = 0;
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        for (int i = 0; i < kChecks; ++i)
            benchmark::DoNotOptimize(check());
        const auto t1 = clock::now();
        termAllocations += xBench::Allocations() - a0;
        for (int i = 0; i < kChecks; ++i)
            benchmark::DoNotOptimize(Floor(horde));
        floor += clock::now() - t1;
        term += t1 - t0;
    }
    const double checks = double(state.iterations()) * kChecks;
    using us = std::chrono::duration<double, std::micro>;
    state.counters["term_us_per_check"] = us(term).count() / checks;
    state.counters["floor_us_per_check"] = us(floor).count() / checks;
    state.counters["ratio"] = floor.count() > 0 ? double(term.count()) / double(floor.count()) : 0.0;
    state.counters["term_allocs_per_check"] = double(termAllocations) / checks;
    condition.reset();
    scene.Destroy();
}
BENCHMARK(TermTagsCount)->Unit(benchmark::kMillisecond);

constexpr int kKingdoms = 16;
constexpr int kUnitsPerKingdom = 1000;
constexpr int kPrototypes = 100;
constexpr int kPerkRuns = 20;
constexpr int kExperiencePrototypes = 40;
constexpr int kExperienceRuns = 20;
constexpr int kTouched = kKingdoms * kUnitsPerKingdom / 10;

// The ids "u0", "u10" ... below the count: one prototype in ten.
string TenthIds(int prototypes)
{
    string ids;
    for (int i = 0; i < prototypes; i += 10)
        ids += (ids.empty() ? "u" : " u") + std::to_string(i);
    return ids;
}

std::vector<xEntity::xRaw::eId> RawIds(const string& ids)
{
    std::vector<xEntity::xRaw::eId> raw;
    for (const string& id : Game::TriggerSystem::SplitSet(ids))
        raw.push_back(Game::TriggerSystem::RawOf(id));
    return raw;
}

// Kingdoms "k0" to "k15" of 1,000 listed units each, with the extender
// named, a death and a nationality; a kingdom's i-th unit is of prototype
// "u<i % prototypes>" and dressed once spawned. The first two units of
// every kingdom, in order.
std::vector<xEntity::eEntity*> ListedKingdoms(xScene::eScene& scene, const char* extender, int prototypes,
                                              void (*dress)(xEntity::eEntity*))
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    std::vector<xEntity::eEntity*> firsts;
    for (int k = 0; k < kKingdoms; ++k) {
        const Game::KingdomDescriptor kingdom(eTag(("k" + std::to_string(k)).c_str()));
        Game::Kingdoms::Get()->AddKingdom(kingdom);
        for (int i = 0; i < kUnitsPerKingdom; ++i) {
            auto* unit = new xEntity::eEntity;
            unit->MakeInstance(prototype, 0);
            scene.RegisterEntity(unit, true);
            unit->ExtenderCreate(extender);
            unit->ExtenderCreate("ideath");
            auto* nation = static_cast<Game::EntityNationality*>(unit->ExtenderCreate("entitynationality"));
            unit->RawId(xEntity::xRaw::eId(("u" + std::to_string(i % prototypes)).c_str()));
            unit->Spawn();
            dress(unit);
            nation->SetKingdomInPlace(kingdom);
            nation->SetFatherLand(kingdom);
            const Game::eEntityNumber data(unit, 0);
            eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
            if (i < 2)
                firsts.push_back(unit);
        }
    }
    return firsts;
}

// The compiled call of the text; a call that does not load ends the run.
std::unique_ptr<xScript::eAtom> LoadCall(const string& text, const char* failure)
{
    xScript::eChangeCollection scope(nullptr, &xScript::StaticBase());
    string error;
    std::unique_ptr<xScript::eAtom> call(xScript::LoadAtom(text.c_str(), &error));
    if (!call || !error.empty())
        Fail(failure);
    return call;
}

// The same records in the same order, the same ids compared, touch called
// for the same units; the units touched.
template <class Touch>
int FloorWalk(const std::vector<xEntity::xRaw::eId>& ids, Touch touch)
{
    const Game::UnitsObserver* observer = Game::UnitsObserver::Get();
    int touched = 0;
    for (const xEntity::xRaw::eId& id : ids)
        for (const auto& kingdom : Game::Kingdoms::Get()->List())
            if (const Utility::EntitySmartVector* list = observer->GetKingdomEntry(kingdom->Descriptor()))
                for (xEntity::eEntity* unit : list->entities)
                    if (unit && unit->RawId() == id)
                        touched += touch(unit);
    return touched;
}

// Runs of the compiled call beside as many runs of the floor: "ratio"
// (walk / floor) with the walk's allocations per run and per touched unit.
template <class Floor>
void WalkBesideFloor(benchmark::State& state, xScript::eInstance& instance, const xScript::eAtom& call, int runs,
                     Floor floor)
{
    using clock = std::chrono::steady_clock;
    clock::duration walk{}, floors{};
    uint64_t walkAllocations = 0;
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        for (int i = 0; i < runs; ++i)
            Scripted(instance, call);
        const auto t1 = clock::now();
        walkAllocations += xBench::Allocations() - a0;
        for (int i = 0; i < runs; ++i)
            benchmark::DoNotOptimize(floor());
        floors += clock::now() - t1;
        walk += t1 - t0;
    }
    const double all = double(state.iterations()) * runs;
    using us = std::chrono::duration<double, std::micro>;
    state.counters["walk_us_per_run"] = us(walk).count() / all;
    state.counters["floor_us_per_run"] = us(floors).count() / all;
    state.counters["ratio"] = floors.count() > 0 ? double(walk.count()) / double(floors.count()) : 0.0;
    state.counters["walk_allocs_per_run"] = double(walkAllocations) / all;
    state.counters["walk_allocs_per_touched_unit"] = double(walkAllocations) / all / double(kTouched);
}

int PerkFloor(const std::vector<xEntity::xRaw::eId>& ids, const eTag& perk)
{
    return FloorWalk(ids, [&perk](xEntity::eEntity* unit) {
        Game::RPGModule* module = Game::RPGModule::Get(unit);
        if (module)
            module->ApplyPerk(perk, nullptr);
        return module ? 1 : 0;
    });
}

void UnitPerkClass(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    Perks("<p><s_name>haste</s_name><f_liveTime>100000</f_liveTime><e><s_type>speed</s_type>"
          "<f_value>1</f_value></e></p>");
    xScene::eScene scene;
    scene.Create();
    const std::vector<xEntity::eEntity*> firsts =
        ListedKingdoms(scene, "rpgmodule", kPrototypes, [](xEntity::eEntity*) {});
    const string text = "{sc_unit_perk_class 0 \"" + TenthIds(kPrototypes) + "\" \"\" \"\" \"haste\"}";
    xScript::eInstance instance(nullptr, nullptr, &xScript::StaticBase());
    std::unique_ptr<xScript::eAtom> call = LoadCall(text, "the perk call did not load");
    const std::vector<xEntity::xRaw::eId> ids = RawIds(TenthIds(kPrototypes));
    const eTag haste("haste");
    // "u0" units take the perk, "u1" units do not; the floor touches one
    // unit in ten.
    Scripted(instance, *call);
    if (!Game::RPGModule::Get(firsts[0])->HasPerk(haste) || Game::RPGModule::Get(firsts[1])->HasPerk(haste))
        Fail("the scripted call did not give the perk to the listed prototypes only");
    Game::RPGModule::Get(firsts[0])->RemovePerk(haste);
    if (PerkFloor(ids, haste) != kTouched || !Game::RPGModule::Get(firsts[0])->HasPerk(haste))
        Fail("the floor did not give the perk to one unit in ten");
    WalkBesideFloor(state, instance, *call, kPerkRuns, [&] { return PerkFloor(ids, haste); });
    call.reset();
    scene.Destroy();
    Perks("");
}
BENCHMARK(UnitPerkClass)->Unit(benchmark::kMillisecond);

int ExperienceFloor(const std::vector<xEntity::xRaw::eId>& ids, float amount)
{
    return FloorWalk(ids, [amount](xEntity::eEntity* unit) {
        Game::Level* level = Game::Level::FromEntity(unit);
        if (level)
            level->AddExperience(amount);
        return level ? 1 : 0;
    });
}

void ExperienceClass(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    xScene::eScene scene;
    scene.Create();
    // Room to grow: the experience is taken, not refused at the top.
    const std::vector<xEntity::eEntity*> firsts =
        ListedKingdoms(scene, "level", kExperiencePrototypes,
                       [](xEntity::eEntity* unit) { Game::Level::FromEntity(unit)->SetMaxLevel(Game::Level::kMaxLevel); });
    const string text = "{sc_experience_class \"" + TenthIds(kExperiencePrototypes) + "\" 1 \"\"}";
    xScript::eInstance instance(nullptr, nullptr, &xScript::StaticBase());
    std::unique_ptr<xScript::eAtom> call = LoadCall(text, "the experience call did not load");
    const std::vector<xEntity::xRaw::eId> ids = RawIds(TenthIds(kExperiencePrototypes));
    // "u0" units gain, "u1" units do not; the floor touches one unit in
    // ten.
    const auto experience = [](const xEntity::eEntity* unit) { return Game::Level::FromEntity(unit)->Experience(); };
    Scripted(instance, *call);
    if (experience(firsts[0]) != 1.0f || experience(firsts[1]) != 0.0f)
        Fail("the scripted call did not give the listed prototypes alone their experience");
    if (ExperienceFloor(ids, 1.0f) != kTouched || experience(firsts[0]) != 2.0f)
        Fail("the floor did not give one unit in ten its experience");
    WalkBesideFloor(state, instance, *call, kExperienceRuns, [&] { return ExperienceFloor(ids, 1.0f); });
    call.reset();
    scene.Destroy();
}
BENCHMARK(ExperienceClass)->Unit(benchmark::kMillisecond);

}  // namespace
