// The unit inventory's costs, each beside a floor in the same run.
// Reads: the ten reads of an inventory holding 10 and 160 active items,
// beside a loop summing the same floats from a flat array; "ratio" (ours /
// floor) is the target, at most 2, and "allocs" stays 0.
// Add and delete: an item with four values taken in and deleted again, its
// events reaching the unit's RPG module, beside a floor doing the same
// arithmetic on two flat rows; "ratio" at most 5, "allocs" one (the item).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/game_mode_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "heap_counting.h"
#include "scene/entity/entity.h"

namespace {

using clock_type = std::chrono::steady_clock;

// An item of a group that does nothing when switched.
class PlainItem : public Game::InventoryItem {
public:
    explicit PlainItem(unsigned group = 1) : group_(group) {}
    bool IsTransferable() const override { return false; }
    unsigned GetInventoryType() const override { return group_; }
    string GetName() const override { return "plain"; }
    const char* GetClassName() const override { return "PlainItem"; }
    unsigned GetCategory() const override { return 0; }
    std::unique_ptr<Game::InventoryItem> Clone() const override { return std::make_unique<PlainItem>(group_); }

private:
    unsigned group_;
};

xEntity::eEntity* Unit(GameModeScene& world)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* unit = new xEntity::eEntity;
    unit->MakeInstance(prototype, 0);
    world.scene.RegisterEntity(unit, true);
    unit->ExtenderCreate("rpgmodule");
    unit->ExtenderCreate("vhinventory");
    unit->Spawn();
    return unit;
}

// The allocations per pass, both times per pass and their ratio.
void Report(benchmark::State& state, clock_type::duration ours, clock_type::duration floorTime, uint64_t allocations)
{
    const double passes = double(state.iterations());
    state.counters["allocs"] = double(allocations) / passes;
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / passes * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / passes * 1e6;
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}

float ReadAll(const Game::EffectorParamsAccess& values)
{
    float sum = values.GetStrength() + values.GetAgility() + values.GetIntellect() + values.GetStamina() +
                values.GetMaxHealth() + values.GetMaxMana() + values.GetMovement() + values.GetFrequencyFactor();
    for (int32_t i = 0; i < Game::kDamageKinds; ++i)
        sum += values.GetDps(i) + values.GetDefence(i);
    return sum;
}

void BM_GameItems_Reads(benchmark::State& state)
{
    const size_t count = size_t(state.range(0));
    GameModeScene world(40);
    xEntity::eEntity* unit = Unit(world);
    Game::VhInventory& inventory = *Game::Extender<Game::VhInventory>(unit);
    // Half the items in each group (the bottle group takes at most 80).
    for (size_t i = 0; i < count; ++i) {
        auto item = std::make_unique<PlainItem>(unsigned(i % 2));
        item->effects.SetStrength(float(i % 7), nullptr, false);
        inventory.AddItem(std::move(item), true)->Activate();
    }
    // The floor: the same twelve floats of each item, in one flat array.
    std::vector<std::array<float, 16>> flat(count);
    for (size_t i = 0; i < count; ++i)
        flat[i] = {float(i % 7), 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
    clock_type::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock_type::now();
        benchmark::DoNotOptimize(ReadAll(inventory));
        const auto t1 = clock_type::now();
        allocations += xBench::Allocations() - before;
        // Ten passes over the array: a sum or a product each, as the reads go.
        float sum = 0.0f;
        for (size_t v = 0; v < 16; ++v) {
            float each = v == 6 || v == 7 ? 1.0f : 0.0f;
            for (const auto& row : flat)
                each = v == 6 || v == 7 ? each * row[v] : each + row[v];
            sum += each;
        }
        benchmark::DoNotOptimize(sum);
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    Report(state, ours, floorTime, allocations);
}
BENCHMARK(BM_GameItems_Reads)->Arg(10)->Arg(160);

void BM_GameItems_AddDelete(benchmark::State& state)
{
    GameModeScene world(40);
    xEntity::eEntity* unit = Unit(world);
    Game::VhInventory& inventory = *Game::Extender<Game::VhInventory>(unit);
    std::array<float, 4> cash{}, module{};
    const std::array<float, 4> values{5.0f, 3.0f, 1.25f, 2.0f};
    clock_type::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock_type::now();
        auto item = std::make_unique<PlainItem>();
        item->effects.SetStrength(values[0], nullptr, false);
        item->effects.SetAgility(values[1], nullptr, false);
        item->effects.SetMovement(values[2], nullptr, false);
        item->effects.SetDps(0, values[3], nullptr, false);
        Game::InventoryItem* held = inventory.AddItem(std::move(item), false);
        inventory.DeleteFromInventory(held, false);
        const auto t1 = clock_type::now();
        allocations += xBench::Allocations() - before;
        // The same arithmetic: each value into the cash and on to the module,
        // then back out again.
        for (int sign : {1, -1})
            for (size_t v = 0; v < 4; ++v) {
                const float change = v == 2 ? (sign > 0 ? values[v] : 1.0f / values[v]) : float(sign) * values[v];
                cash[v] = v == 2 ? (cash[v] == 0 ? change : cash[v] * change) : cash[v] + change;
                module[v] = v == 2 ? (module[v] == 0 ? change : module[v] * change) : module[v] + change;
            }
        benchmark::DoNotOptimize(cash);
        benchmark::DoNotOptimize(module);
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    Report(state, ours, floorTime, allocations);
}
BENCHMARK(BM_GameItems_AddDelete);

}  // namespace
