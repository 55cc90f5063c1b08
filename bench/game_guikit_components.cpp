// GUI component properties over a 500-component tree (one root, 20 panels
// of 24 children and the panels' 19 spare places as leaves), each with 8
// properties of int, bool and float. One iteration sets and reads every
// property of every component by id (4,000 sets and 4,000 reads), beside
// the floor: the same values written into and read from a plain vector per
// component. "ratio" (ours / floor) stays at most 2 for changing values and
// at most 1.2 for unchanged ones, "allocs" (heap allocations per set) 0.
// The by-name set runs beside a std::unordered_map look-up of the name plus
// the same set; its "ratio" stays at most 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"
#include "heap_counting.h"

namespace {

// The order is a contract: FillProperties, ValueFor and Tree::ids all use the same index, with 0
// to 3 for ints, 4 and 5 for bools, 6 and 7 for floats. A name moved across these bounds would be
// set with a value of the wrong type.
constexpr const char* kNames[] = {"left", "top", "width", "height", "visible", "active", "alpha", "scale"};
constexpr int kProperties = 8;

class Widget : public GUI::BaseComponent {
public:
    // The same name that Tree registers and creates the class under.
    Widget() { className_ = "BenchWidget"; }

protected:
    void FillProperties() override
    {
        BaseComponent::FillProperties();
        for (int i = 0; i < 4; ++i)
            AddProperty(kNames[i], GUI::PropertyValue::Int(0));
        AddProperty(kNames[4], GUI::PropertyValue::Bool(true));
        AddProperty(kNames[5], GUI::PropertyValue::Bool(true));
        AddProperty(kNames[6], GUI::PropertyValue::Float(1.0f));
        AddProperty(kNames[7], GUI::PropertyValue::Float(1.0f));
    }
    void FillEvents() override { BaseComponent::FillEvents(); }
    void FillChildren() override { BaseComponent::FillChildren(); }
    void FillMessageHandlers() override { BaseComponent::FillMessageHandlers(); }
};

// Owns the whole component tree through root. The constructor makes the class known to the
// application first, since every component is then created by class name.
struct Tree {
    Tree()
    {
        GUI::Application& application = GUI::GetApplication();
        // Each benchmark run builds a new Tree against the application that GetApplication hands
        // out, so the class may already be registered by an earlier one.
        if (!application.IsComponentClass("BenchWidget"))
            application.RegisterComponentClass(
                "BenchWidget", std::make_unique<GUI::ComponentClassRecord>(
                                   "BenchWidget", [] { return std::unique_ptr<GUI::BaseComponent>(new Widget); }));
        // Another benchmark of the program may have frozen the table first.
        GUI::PropertyIdTable::Instance().ThawForTests();
        application.InitComponentFabric();
        // Looked up once here, so that the timed loops set and read by id without a name look-up.
        for (int i = 0; i < kProperties; ++i)
            ids[i] = GUI::PropertyIdTable::Instance().GetId(kNames[i]);
        root = application.CreateComponent("BenchWidget");
        root->AssignName("root");
        all.push_back(root.get());
        // The cap of 500 counts the root and the panels too. Root plus 19 full panels of 25 make
        // 476, the last panel is number 477, and its leaves stop at 23 instead of 24.
        for (int p = 0; p < 20 && all.size() < 500; ++p) {
            auto panel = application.CreateComponent("BenchWidget");
            panel->AssignName("panel" + std::to_string(p));
            // The raw pointer is taken before the move, which leaves the unique_ptr empty.
            GUI::BaseComponent* at = panel.get();
            root->AddChild(std::move(panel), false);
            all.push_back(at);
            for (int c = 0; c < 24 && all.size() < 500; ++c) {
                auto leaf = application.CreateComponent("BenchWidget");
                leaf->AssignName("leaf" + std::to_string(p) + "_" + std::to_string(c));
                GUI::BaseComponent* placed = leaf.get();
                at->AddChild(std::move(leaf), false);
                all.push_back(placed);
            }
        }
    }

    std::unique_ptr<GUI::BaseComponent> root;
    // Parents come before their children. The pointers own nothing and hold only as long as root
    // does.
    std::vector<GUI::BaseComponent*> all;
    int32_t ids[kProperties] = {};
};

// The floor: the values of every component in a plain vector of its own.
struct Floor {
    explicit Floor(size_t components) : values(components, std::vector<GUI::PropertyValue>(kProperties)) {}
    std::vector<std::vector<GUI::PropertyValue>> values;
};

// The value for one property in one round: round 3 gives Int(3), Bool(true) and Float(1.5).
// Consecutive rounds differ for every property, the bools by flipping.
GUI::PropertyValue ValueFor(int property, int round)
{
    if (property < 4)
        return GUI::PropertyValue::Int(round);
    if (property < 6)
        return GUI::PropertyValue::Bool((round & 1) != 0);
    return GUI::PropertyValue::Float(float(round) * 0.5f);
}

// changing: each round sets new values; otherwise the same ones again.
void RunSetAndGet(benchmark::State& state, bool changing)
{
    Tree tree;
    Floor floor(tree.all.size());
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    int round = 0;
    int64_t checksum = 0;
    GUI::PropertyValue values[kProperties];
    for (auto _ : state) {
        // Without changing, round stays 0, so every iteration sets Int(0), Bool(false) and
        // Float(0). The first one still moves the bools and floats off their defaults of true and
        // 1.0; the later ones repeat what is there.
        if (changing)
            ++round;
        // Built before the clock starts, so that neither side pays for making the values.
        for (int p = 0; p < kProperties; ++p)
            values[p] = ValueFor(p, round);
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        for (GUI::BaseComponent* component : tree.all)
            for (int p = 0; p < kProperties; ++p) {
                component->SetProperty(tree.ids[p], values[p], false);
                // The read's result goes into the checksum, which DoNotOptimize uses after the
                // loop; otherwise the compiler could drop the reads. The floor adds the same
                // field, so both sides do the same sum.
                checksum += component->GetPropertyValue(tree.ids[p]).intValue;
            }
        const auto t1 = clock::now();
        allocations += xBench::Allocations() - before;
        for (std::vector<GUI::PropertyValue>& slots : floor.values)
            for (int p = 0; p < kProperties; ++p) {
                GUI::PropertyValue& slot = slots[size_t(p)];
                slot = values[p];
                checksum += slot.intValue;
            }
        // Inside the floor's time on purpose: it makes the compiler finish the stores into the
        // vectors before the clock is read.
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    benchmark::DoNotOptimize(checksum);
    // 500 components times 8 properties are 4,000 sets an iteration, or 1,000,000 over 250
    // iterations. Each set has its read beside it, so the ns counters cover the pair.
    const double sets = double(state.iterations()) * double(tree.all.size()) * kProperties;
    state.counters["allocs"] = double(allocations) / sets;
    state.counters["ns_ours"] = std::chrono::duration<double>(ours).count() / sets * 1e9;
    state.counters["ns_floor"] = std::chrono::duration<double>(floorTime).count() / sets * 1e9;
    // The lower bound of one tick keeps the division from a zero time.
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, floorTime.count()));
}

void BM_GameGuikit_SetAndGetChanging(benchmark::State& state) { RunSetAndGet(state, true); }
void BM_GameGuikit_SetAndGetUnchanged(benchmark::State& state) { RunSetAndGet(state, false); }

void BM_GameGuikit_SetByName(benchmark::State& state)
{
    Tree tree;
    std::unordered_map<std::string, int> byName;
    for (int p = 0; p < kProperties; ++p)
        byName.emplace(kNames[p], p);
    // Both string types are built ahead, so that no conversion from a literal is timed on either
    // side.
    const std::string names[kProperties] = {kNames[0], kNames[1], kNames[2], kNames[3],
                                            kNames[4], kNames[5], kNames[6], kNames[7]};
    const string gameNames[kProperties] = {kNames[0], kNames[1], kNames[2], kNames[3],
                                           kNames[4], kNames[5], kNames[6], kNames[7]};
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peer{};
    int round = 0;
    for (auto _ : state) {
        ++round;
        const auto t0 = clock::now();
        for (GUI::BaseComponent* component : tree.all)
            for (int p = 0; p < kProperties; ++p)
                component->SetPropertyByName(gameNames[p], ValueFor(p, round));
        const auto t1 = clock::now();
        // A second step, so that the by-id pass also writes values other than those the by-name
        // pass just left. In the first iteration the passes use rounds 1 and 2.
        ++round;
        // The map gives the index into ids, not the id itself. The find needs no check against
        // end, as every name was put in above. ValueFor runs inside both timed loops, so its cost
        // falls on both sides.
        for (GUI::BaseComponent* component : tree.all)
            for (int p = 0; p < kProperties; ++p)
                component->SetProperty(tree.ids[byName.find(names[p])->second], ValueFor(p, round), false);
        benchmark::ClobberMemory();
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    const double sets = double(state.iterations()) * double(tree.all.size()) * kProperties;
    state.counters["ns_ours"] = std::chrono::duration<double>(ours).count() / sets * 1e9;
    state.counters["ns_map"] = std::chrono::duration<double>(peer).count() / sets * 1e9;
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, peer.count()));
}

}  // namespace

// The count is fixed because the library's own time covers both sides of the comparison; the
// counters, taken from the inner clock readings, are the figures to read.
BENCHMARK(BM_GameGuikit_SetAndGetChanging)->Iterations(250);
BENCHMARK(BM_GameGuikit_SetAndGetUnchanged)->Iterations(250);
BENCHMARK(BM_GameGuikit_SetByName)->Iterations(250);
