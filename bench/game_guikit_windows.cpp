// A GUI window's mouse routing and event firing. The window is a 1000 x 1000
// root panel holding 500 panels of 40 x 50 in a 25 x 20 grid; 100k mouse
// moves walk over them, ten moves on each panel before the next, so that the
// hover changes every tenth move. The floor does the same point tests over
// a flat list of the 500 rectangles, the last first. "ratio" (ours / floor)
// stays at most 2; "allocs" (heap allocations per move after the first) 0.
// FireEvent with one bound action runs beside a direct call of the action's
// ActionExecute; its "ratio" stays at most 3.
// Loading a window of 500 components from its text (parse and build) runs
// beside the parse of the same text alone ("ratio_parse" at most 3) and
// beside tinyxml2 parsing it ("ratio_tinyxml2"). Instancing a template of
// 20 components 100 times runs beside cloning its prototype as often
// ("ratio" at most 1.3).
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/guikit/guikit_templates_manager.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_visual_window.h"
#include "heap_counting.h"

namespace {

// 25 columns of 40 and 20 rows of 50 cover the 1000 x 1000 root exactly, without gaps or overlaps.
// A change to one of these numbers needs a matching change to the root's size in Grid.
constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kWidth = 40;
constexpr int kHeight = 50;
// Ten moves per panel make 10,000 panel visits, or 20 passes over the 500 panels.
constexpr int kMoves = 100000;

struct Rect {
    int x, y, w, h;
};

// Builds the panels and the window, and keeps in rects the same rectangles in order of creation,
// so that the floor and PointOf work from the very geometry the window has. Other benches use it
// just for the class registration in its constructor.
struct Grid {
    Grid()
    {
        GUI::Application& application = GUI::GetApplication();
        GUI::RegisterControlClasses(application);
        GUI::PropertyIdTable::Instance().ThawForTests();
        application.InitComponentFabric();
        root = application.CreateComponent("PANEL");
        root->AssignName("root");
        root->SetPropertyByName("width", GUI::PropertyValue::Int(1000));
        root->SetPropertyByName("height", GUI::PropertyValue::Int(1000));
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const Rect r{column * kWidth, row * kHeight, kWidth, kHeight};
                GUI::BaseComponent* panel = root->CreateChild(
                    "PANEL", "p" + std::to_string(row) + "_" + std::to_string(column), false, false);
                panel->SetPropertyByName("left", GUI::PropertyValue::Int(r.x));
                panel->SetPropertyByName("top", GUI::PropertyValue::Int(r.y));
                panel->SetPropertyByName("width", GUI::PropertyValue::Int(r.w));
                panel->SetPropertyByName("height", GUI::PropertyValue::Int(r.h));
                rects.push_back(r);
            }
        // The window gets a plain pointer to the root, which Grid goes on owning. The root is then
        // told of its window, and one Update runs before any input is sent.
        window = std::make_unique<GUI::VisualWindow>(root.get());
        root->SetWindow(window.get());
        window->Update(0.0f);
    }
    // Members are destroyed in reverse order, so the window goes before the root. Detaching it
    // here keeps the root from holding a pointer to a dead window while it is torn down.
    ~Grid() { root->SetWindow(nullptr); }

    // The move's point: ten moves inside each panel in turn.
    GUI::Point PointOf(int move) const
    {
        // Move 123 falls on panel 12, whose left edge is 480, and gives x = 480 + 5 + 3 = 488, y =
        // 20. The x offset runs from 5 to 14 and y is fixed at 20, so the point stays well inside
        // the 40 x 50 panel. After panel 499 the index wraps to 0.
        const Rect& r = rects[size_t(move / 10) % rects.size()];
        return {r.x + 5 + move % 10, r.y + 20};
    }

    std::unique_ptr<GUI::BaseComponent> root;
    std::unique_ptr<GUI::VisualWindow> window;
    std::vector<Rect> rects;
};

void BM_GameGuikit_MouseMoves(benchmark::State& state)
{
    Grid grid;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    int64_t checksum = 0;
    GUI::InputEvent move;
    move.flags = GUI::InputEvent::kMoved;
    move.kind = GUI::InputEvent::kMouse;
    for (auto _ : state) {
        // The previous iteration ends on the last panel, so this untimed move brings the pointer
        // back to the first one and each iteration starts from the same state.
        move.position = grid.PointOf(0);
        grid.window->ProcessInput(move);  // the first event may allocate
        // The count is read before the clock starts and again after it stops, so reading it adds
        // nothing to the window's own time.
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        for (int m = 1; m < kMoves; ++m) {
            move.position = grid.PointOf(m);
            checksum += grid.window->ProcessInput(move);
        }
        const auto t1 = clock::now();
        allocations += xBench::Allocations() - before;
        for (int m = 1; m < kMoves; ++m) {
            const GUI::Point p = grid.PointOf(m);
            // Testing before the decrement lets an unsigned index run from 499 down to 0 without
            // wrapping. A point in panel 499 takes one test and a point in panel 0 takes 500,
            // about 250 on average.
            for (size_t i = grid.rects.size(); i-- > 0;) {
                const Rect& r = grid.rects[i];
                // Both edges are inclusive, hence the - 1: a panel at 0 of width 40 covers 0 to 39
                // and its neighbour starts at 40, so a point matches a single panel.
                if (p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w - 1 && p.y <= r.y + r.h - 1) {
                    checksum += int64_t(i);
                    break;
                }
            }
        }
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    benchmark::DoNotOptimize(checksum);
    // Move 0 is sent outside the timed loops, which leaves 99,999 moves per iteration.
    const double moves = double(state.iterations()) * (kMoves - 1);
    state.counters["allocs"] = double(allocations) / moves;
    state.counters["ns_ours"] = std::chrono::duration<double>(ours).count() / moves * 1e9;
    state.counters["ns_floor"] = std::chrono::duration<double>(floorTime).count() / moves * 1e9;
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, floorTime.count()));
}

class Tally : public GUI::Action {
public:
    // The name is the key by which FindAction finds the action again and AddEventAction binds it.
    Tally() : Action(true, "BenchTally") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, int argument) override
    {
        total += argument;
    }
    int64_t total = 0;
};

void BM_GameGuikit_FireEvent(benchmark::State& state)
{
    Grid grid;
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    // The actions manager outlives a single run, so a second run picks up the action registered by
    // the first and does not register the name twice.
    auto* tally = dynamic_cast<Tally*>(actions.FindAction("BenchTally"));
    if (!tally) {
        tally = new Tally;
        actions.RegisterAction(tally);
    }
    GUI::BaseComponent* source = grid.root->GetChild(7);
    // The grid is new in each run while the action may not be, so the binding to this panel is
    // always made again.
    source->AddEventAction(GUI::MT_MOUSELCLICK, "BenchTally", false);
    // Going through the base type makes the direct call a virtual one, so the ratio shows what
    // FireEvent adds on top of that.
    GUI::Action* direct = tally;
    constexpr int kFirings = 10000;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peer{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int i = 0; i < kFirings; ++i)
            source->FireEvent(GUI::MT_MOUSELCLICK, i);
        const auto t1 = clock::now();
        // The direct call looks up the root and the parent on every pass, so its time includes
        // those two calls. Each run of this loop adds 0 + 1 + ... + 9,999 = 49,995,000 to the
        // total.
        for (int i = 0; i < kFirings; ++i)
            direct->ActionExecute(source->GetRoot(), source->GetParent(), source, i);
        benchmark::ClobberMemory();
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    benchmark::DoNotOptimize(tally->total);
    const double firings = double(state.iterations()) * kFirings;
    state.counters["ns_ours"] = std::chrono::duration<double>(ours).count() / firings * 1e9;
    state.counters["ns_direct"] = std::chrono::duration<double>(peer).count() / firings * 1e9;
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, peer.count()));
}

// A component node of the window file form with its four positions.
std::string PanelText(const std::string& name, int left, int top, const std::string& inside)
{
    // Name and inside are pasted in without escaping, so the name must be free of markup
    // characters and inside must be whole elements, here the components element.
    return "<Panel><s_name>" + name + "</s_name><s_alias>" + name + "</s_alias><i_tabOrder>-1</i_tabOrder>" +
           "<difference_list><i_left>" + std::to_string(left) + "</i_left><i_top>" + std::to_string(top) +
           "</i_top><i_width>40</i_width><i_height>50</i_height></difference_list>" +
           "<events><s_MT_MOUSELCLICK>CloseWindow</s_MT_MOUSELCLICK></events><link_table/>" + inside + "</Panel>";
}

void BM_GameGuikit_LoadWindow(benchmark::State& state)
{
    Grid grid;  // the classes and the id table
    std::string children;
    // 499 children and the window itself make 500 components. Child 26 lands at left 40, top 50;
    // the last place of the grid stays empty.
    for (int i = 0; i < 499; ++i)
        children += PanelText("p" + std::to_string(i), (i % 25) * 40, (i / 25) * 50, "<components/>");
    const std::string text = "<Root>" + PanelText("Window", 0, 0, "<components>" + children + "</components>") +
                             "</Root>";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    GUI::Application& application = GUI::GetApplication();
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, parse{}, peer{};
    size_t built = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        {
            // Root is only a wrapper, so the window is its node 0. The component is destroyed
            // before the node tree, and both go inside this block, so teardown is part of the
            // measured time, as it is in the two blocks that follow.
            std::unique_ptr<DXML::Node> root(DXML::Node::LoadFromXML(bytes, DXML::LOAD_TEXT));
            std::unique_ptr<GUI::BaseComponent> window = application.LoadComponentFromNode(root->GetNode(0));
            built += window->GetChildCount();
        }
        const auto t1 = clock::now();
        {
            // The first block also does this parse, so ratio_parse would be 1 if building the
            // components cost nothing, and anything above 1 is the share of building.
            std::unique_ptr<DXML::Node> root(DXML::Node::LoadFromXML(bytes, DXML::LOAD_TEXT));
            built += size_t(root->GetNodeCount());
        }
        const auto t2 = clock::now();
        {
            tinyxml2::XMLDocument document;
            document.Parse(text.data(), text.size());
            built += document.RootElement() != nullptr;
        }
        const auto t3 = clock::now();
        ours += t1 - t0;
        parse += t2 - t1;
        peer += t3 - t2;
    }
    benchmark::DoNotOptimize(built);
    const double loads = double(state.iterations());
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / loads * 1e6;
    state.counters["us_parse"] = std::chrono::duration<double>(parse).count() / loads * 1e6;
    state.counters["us_tinyxml2"] = std::chrono::duration<double>(peer).count() / loads * 1e6;
    state.counters["ratio_parse"] = double(ours.count()) / double(std::max<clock::rep>(1, parse.count()));
    state.counters["ratio_tinyxml2"] = double(ours.count()) / double(std::max<clock::rep>(1, peer.count()));
}

void BM_GameGuikit_InstanceTemplate(benchmark::State& state)
{
    Grid grid;  // the classes and the id table
    GUI::Application& application = GUI::GetApplication();
    std::unique_ptr<GUI::BaseComponent> prototype = application.CreateComponent("PANEL");
    prototype->AssignName("item");
    // 19 parts and the prototype itself make the 20 components.
    for (int i = 0; i < 19; ++i)
        prototype->CreateChild("PANEL", "part" + std::to_string(i), false, false)
            ->SetPropertyByName("left", GUI::PropertyValue::Int(i));
    // Taken before the prototype is moved away. The move hands over ownership and leaves the
    // object where it is, so the pointer holds until the templates are cleared after the loop.
    const GUI::BaseComponent* original = prototype.get();
    auto templ = std::make_unique<GUI::Template>();
    templ->SetPrototype(std::move(prototype));
    GUI::TemplatesManager& templates = GUI::TemplatesManager::GetTemplatesManager();
    // The template is given no name of its own; the prototype's name, item, is what the loop asks
    // for.
    templates.RegisterTemplate(std::move(templ), true);
    constexpr int kInstances = 100;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peer{};
    size_t made = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int i = 0; i < kInstances; ++i)
            made += templates.IntanceTemplate("item")->GetChildCount();
        const auto t1 = clock::now();
        for (int i = 0; i < kInstances; ++i)
            made += original->Clone()->GetChildCount();
        benchmark::ClobberMemory();
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    // The manager is shared by the process, so the template is removed here and the next run
    // registers a new one. The pointer original must not be used after this.
    templates.Clear();
    benchmark::DoNotOptimize(made);
    const double instances = double(state.iterations()) * kInstances;
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / instances * 1e6;
    state.counters["us_clone"] = std::chrono::duration<double>(peer).count() / instances * 1e6;
    state.counters["ratio"] = double(ours.count()) / double(std::max<clock::rep>(1, peer.count()));
}

}  // namespace

BENCHMARK(BM_GameGuikit_LoadWindow)->Iterations(20);
BENCHMARK(BM_GameGuikit_InstanceTemplate)->Iterations(20);
BENCHMARK(BM_GameGuikit_MouseMoves)->Iterations(3);
BENCHMARK(BM_GameGuikit_FireEvent)->Iterations(50);
