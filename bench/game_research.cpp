// The inventions base: loading a graph of 96 inventions and 200
// prerequisites (reading the GraphML text, the records and the matrix)
// beside tinyxml2 parsing the same bytes into its document, which must stay
// within three times (TinyXML's parse of the same bytes alone, the reader
// the graph goes through, is timed beside both); and the inventions a guild
// may start among 96 of its own with four prerequisites each, beside a
// floor that reads the same matrix bytes for the same answers, also within
// three times, with nothing allocated beyond the output list. Reported:
// time and allocations per call.
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "bench/game_start.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "heap_counting.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene.h"

namespace {

constexpr int kInventions = 96;

std::string Node(int i)
{
    return "<node id=\"n" + std::to_string(i) + "\"><data key=\"d6\"><y:UMLClassNode><y:Geometry/>"
           "<y:Fill color=\"#008000\"/><y:NodeLabel>Invention " + std::to_string(100 + i) +
           "</y:NodeLabel><y:UML clipContent=\"true\"><y:AttributeLabel>cost money=10;building=guild;"
           "building level=1;time=30</y:AttributeLabel><y:MethodLabel/></y:UML></y:UMLClassNode></data></node>";
}

// Each invention from the fifth on needs `parents` of the ones before it;
// `edges` of them in all (at most parents per invention).
std::string Graph(int parents, int edges)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<graphml xmlns:y=\"y\"><key for=\"node\" id=\"d6\"/><graph edgedefault=\"directed\" id=\"G\">";
    for (int i = 0; i < kInventions; ++i)
        text += Node(i);
    int made = 0;
    for (int i = 4; i < kInventions && made < edges; ++i)
        for (int p = 1; p <= parents && made < edges; ++p, ++made)
            text += "<edge id=\"e" + std::to_string(made) + "\" source=\"n" + std::to_string(i - p) + "\" target=\"n" +
                    std::to_string(i) + "\"><data key=\"d10\"><y:PolyLineEdge><y:Path/></y:PolyLineEdge></data></edge>";
    return text + "</graph></graphml>\n";
}

void Load(Game::InventionsDB& db, const std::string& text)
{
    StdLib::MemoryStreamIn in(int(text.size()), text.data());
    db.Load(XMLUtils::GraphmlGraph(in));
}

void BM_Research_LoadGraph(benchmark::State& state)
{
    const std::string text = Graph(4, 200);
    Game::InventionsDB db;
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        Load(db, text);
        benchmark::DoNotOptimize(db.Count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Research_LoadGraph)->Unit(benchmark::kMicrosecond);

void BM_Research_LoadGraph_Tinyxml2(benchmark::State& state)
{
    const std::string text = Graph(4, 200);
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        tinyxml2::XMLDocument doc;
        doc.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(doc.RootElement());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Research_LoadGraph_Tinyxml2)->Unit(benchmark::kMicrosecond);

// The game's XML dependency parsing the same bytes alone: the part of the
// load that lies under the reader the graph goes through.
void BM_Research_LoadGraph_TinyxmlParse(benchmark::State& state)
{
    const std::string text = Graph(4, 200);
    TiXmlBase::SetCondenseWhiteSpace(false);  // as the game's readers parse
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        benchmark::DoNotOptimize(doc.RootElement());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Research_LoadGraph_TinyxmlParse)->Unit(benchmark::kMicrosecond);

// A guild of the north with a laboratory that finished every third
// invention, over the base of four prerequisites each.
class Guild {
public:
    Guild()
    {
        StartGameOnce();
        Load(db(), Graph(4, 4 * kInventions));
        scene_.Create();
        north_ = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        north_->Set(0, 1.0e6f);
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene_.RegisterEntity(entity, true);
        entity->RawId(xEntity::xRaw::eId("guild"));
        entity->ExtenderCreate("entitynationality");
        building_ = static_cast<Game::Building*>(entity->ExtenderCreate("building"));
        building_->in_build = false;
        auto* lab = static_cast<Game::Laboratory*>(entity->ExtenderCreate("laboratory"));
        entity->Spawn();
        for (uint32_t i = 0; i < db().Count(); i += 3)
            lab->InventImmediately(*db().Inventions()[i]);
    }
    ~Guild()
    {
        scene_.Destroy();
        db().Clear();
    }
    static Game::InventionsDB& db() { return *Game::Application::Instance().GetInventionsDB(); }

    xScene::eScene scene_;
    Game::Kingdom* north_ = nullptr;
    Game::Building* building_ = nullptr;
};

void BM_Research_Available(benchmark::State& state)
{
    Guild guild;
    Game::Inventions* inventions = Game::Inventions::Get();
    std::vector<eTag> names;
    names.reserve(kInventions);
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        names.clear();
        inventions->GetAvailable(guild.building_, names, *guild.north_);
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["available"] = double(names.size());
}
BENCHMARK(BM_Research_Available)->Unit(benchmark::kMicrosecond);

// The floor: the finished flags as a byte per invention, and for each
// invention not finished the column of its prerequisites read from the matrix.
void BM_Research_Available_Floor(benchmark::State& state)
{
    Guild guild;
    const Game::InventionsDB& db = Guild::db();
    const Game::Laboratory* lab = Game::Extender<Game::Laboratory>(guild.building_->Owner());
    std::vector<uint8_t> finished(db.Count());
    for (uint32_t i = 0; i < db.Count(); ++i)
        finished[i] = lab->IsInvented(db.Inventions()[i]->name) ? 1 : 0;
    std::vector<eTag> names;
    names.reserve(kInventions);
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        names.clear();
        for (uint32_t i = 0; i < db.Count(); ++i) {
            if (finished[i])
                continue;
            bool ready = true;
            for (uint32_t j = 0; j < db.Count() && ready; ++j)
                ready = !db.Row(j)[i] || finished[j];
            if (ready)
                names.push_back(db.Inventions()[i]->name);
        }
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["available"] = double(names.size());
}
BENCHMARK(BM_Research_Available_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
