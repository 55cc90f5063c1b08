// GUI messages and the file provider's listing. A property-change message
// (BeginMessage, three AddParameter, EndMessage) goes to a component found by
// name at depth 4 of a loaded window, beside three direct SetProperty calls
// on it with the same values; "ratio" (ours / direct) stays at most 4 and
// "allocs" (heap allocations per message, short names) 0. The provider's
// List of a folder walks 10,000 repository names beside a lower_bound walk
// of the same table picking the same names; "ratio" stays at most 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_message_types.h"
#include "game/guikit/guikit_property_id_table.h"
#include "heap_counting.h"
#include "io/repository.h"

namespace {

constexpr int kMessages = 10000;

void BM_GameGuikit_PropertyMessage(benchmark::State& state)
{
    GUI::Application& application = GUI::GetApplication();
    GUI::RegisterControlClasses(application);
    GUI::PropertyIdTable::Instance().ThawForTests();
    application.InitComponentFabric();
    std::unique_ptr<GUI::BaseComponent> root = application.CreateComponent("PANEL");
    root->AssignName("BenchMessages");
    // Siblings at every level, so that the name is looked up among others.
    GUI::BaseComponent* at = root.get();
    for (int depth = 1; depth <= 4; ++depth) {
        for (int sibling = 0; sibling < 5; ++sibling)
            at->CreateChild("PANEL", "s" + std::to_string(depth) + "_" + std::to_string(sibling), false, false);
        at = at->CreateChild("PANEL", depth == 4 ? "target" : "level" + std::to_string(depth), false, false);
    }
    GUI::BaseComponent* target = at;
    application.GetLoadedWindows().Add("BENCHMESSAGES", std::move(root));
    GUI::PropertyIdTable& ids = GUI::PropertyIdTable::Instance();
    const int32_t leftId = ids.GetId("left");
    const int32_t topId = ids.GetId("top");
    const int32_t visibleId = ids.GetId("visible");
    const string window = "BenchMessages";
    const string component = "target";
    const string left = "left";
    const string top = "top";
    const string visible = "visible";
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, direct{};
    uint64_t allocations = 0;
    int round = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        for (int i = 0; i < kMessages; ++i) {
            ++round;
            application.BeginMessage(window, component, GUI::MT_PROPERTIES_CHANGE);
            application.AddParameter(left, int32_t(round));
            application.AddParameter(top, int32_t(-round));
            application.AddParameter(visible, (round & 1) != 0);
            application.EndMessage();
        }
        const auto t1 = clock::now();
        allocations += xBench::Allocations() - before;
        for (int i = 0; i < kMessages; ++i) {
            ++round;
            target->SetProperty(leftId, GUI::PropertyValue::Int(round), false);
            target->SetProperty(topId, GUI::PropertyValue::Int(-round), false);
            target->SetProperty(visibleId, GUI::PropertyValue::Bool((round & 1) != 0), false);
        }
        benchmark::ClobberMemory();
        direct += clock::now() - t1;
        ours += t1 - t0;
    }
    benchmark::DoNotOptimize(target->GetPropertyValue(leftId).intValue);
    application.GetLoadedWindows().Clear();
    const double messages = double(state.iterations()) * kMessages;
    state.counters["allocs"] = double(allocations) / messages;
    state.counters["ns_ours"] = std::chrono::duration<double>(ours).count() / messages * 1e9;
    state.counters["ns_direct"] = std::chrono::duration<double>(direct).count() / messages * 1e9;
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, direct.count()));
}

void BM_GameGuikit_ListFolder(benchmark::State& state)
{
    // 10,000 names under one folder: 8,000 of its own files, half of them
    // ".xml", and 2,000 in its subfolders; a folder on either side.
    xIo::xRepository::eItems& items = xIo::xRepository::Items();
    std::vector<xIo::eResourceName> made;
    const auto add = [&](const std::string& name) {
        const xIo::eResourceName key(name);
        if (items.emplace(key, nullptr).second)
            made.push_back(key);
    };
    for (int i = 0; i < 10000; ++i) {
        const std::string number = std::to_string(10000 + i);
        if (i % 5 == 4)
            add("/bench_list/windows/sub" + std::to_string(i % 7) + "/w" + number + ".xml");
        else
            add("/bench_list/windows/w" + number + (i % 2 == 0 ? ".xml" : ".txt"));
    }
    add("/bench_list/window/a.xml");
    add("/bench_list/windowsx/a.xml");
    Game::Vh_FileStreamProvider& files = Game::Vh_FileStreamProvider::Instance();
    std::vector<string> listed;
    std::vector<string> walked;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peer{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        files.List("bench_list/windows", "xml", false, &listed);
        const auto t1 = clock::now();
        // The floor: the table's own walk from the folder's name, the same picks.
        walked.clear();
        const std::string base = "/bench_list/windows";
        for (auto it = items.lower_bound(xIo::eResourceName(base)); it != items.end(); ++it) {
            const string& name = it->first;
            if (name.compare(0, base.size(), base) != 0)
                break;
            if (name.find_last_of('/') == base.size() && name.size() > 4 &&
                name.compare(name.size() - 4, 4, ".xml") == 0)
                walked.push_back(name);
        }
        benchmark::ClobberMemory();
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    if (listed.size() != walked.size())
        state.SkipWithError("the listing and the walk differ");
    for (const xIo::eResourceName& name : made)
        items.erase(name);
    const double lists = double(state.iterations());
    state.counters["listed"] = double(listed.size());
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / lists * 1e6;
    state.counters["us_walk"] = std::chrono::duration<double>(peer).count() / lists * 1e6;
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, peer.count()));
}

}  // namespace

BENCHMARK(BM_GameGuikit_PropertyMessage)->Iterations(20);
BENCHMARK(BM_GameGuikit_ListFolder)->Iterations(50);
