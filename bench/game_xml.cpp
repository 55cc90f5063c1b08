// The XML library's loads beside tinyxml2's (libxml2 a second point) on
// generated game-like documents of 1 MB and 5 MB, in one program: time, and
// the bytes held once the tree is read (the input text not counted); the
// binary load of the same tree; and the binary writer's string table over
// 10k and 100k distinct strings, whose time per string must stay flat.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_binary_writer.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "heap_counting.h"

namespace {

// Units as a game's definitions hold them, until the text reaches the size.
DXML::Node* GameTree(size_t bytes)
{
    // The tree is allocated with new and handed to the caller, who must delete it.
    auto* root = new DXML::Node("Units");
    root->SetOrAddAttr("version", 3);
    // The size is an estimate of 600 bytes of text per unit and is never measured. For 1 MB
    // (1,048,576 bytes) the last i that passes is 1747, since 1747 * 600 = 1,048,200, so the tree
    // gets 1,748 units. Adding or dropping fields below shifts the real text size unless 600 is
    // changed too.
    for (int i = 0; static_cast<size_t>(i) * 600 < bytes; ++i) {
        DXML::Node& unit = root->AddNode("Unit");
        unit.SetOrAddAttr("id", "unit_" + std::to_string(i));
        // Units 0, 3, 6 and so on are knights and the rest archers; "ranged" below uses the same
        // test, so the two agree.
        unit.SetOrAddAttr("kind", i % 3 ? "archer" : "knight");
        unit.AddInt("hp", 40 + i % 17);
        unit.AddFloat("speed", 1.25f + static_cast<float>(i % 5));
        unit.AddString("name", "Unit number " + std::to_string(i));
        unit.AddBool("ranged", i % 3 != 0);
        unit.AddPoint3("offset", {0.5f, 1.0f, static_cast<float>(i % 7)});
        unit.AddColor("tint", 0xff000000u | static_cast<uint32_t>(i));
        for (int a = 0; a < 2; ++a) {
            DXML::Node& ability = unit.AddNode("Ability");
            ability.SetOrAddAttr("name", a ? "shoot" : "guard");
            ability.AddInt("level", a + 1);
            ability.AddFloat("cooldown", 2.5f);
        }
    }
    return root;
}

struct Inputs {
    std::string text;
    std::vector<uint8_t> binary;
};

// Builds both forms of a document on first use and keeps them for the rest of the run, so
// benchmarks asking for the same size read identical input. The argument is both the size and the
// array index, so it must lie in 0 to 5; a larger size needs a longer array.
const Inputs& InputsOf(int megabytes)
{
    static Inputs sizes[6];
    Inputs& inputs = sizes[megabytes];
    // Empty text marks a size that has not been built yet.
    if (inputs.text.empty()) {
        DXML::Node* root = GameTree(static_cast<size_t>(megabytes) << 20);
        std::vector<uint8_t> bytes;
        DXML::Node::SaveToXML(root, bytes, DXML::SAVE_TEXT_UTF8);
        inputs.text.assign(bytes.begin(), bytes.end());
        // Saved from the same tree as the text, so the binary load yields a comparable document.
        DXML::Node::SaveToXML(root, inputs.binary, DXML::SAVE_BINARY);
        delete root;
    }
    return inputs;
}

void Report(benchmark::State& state, size_t bytes, int64_t held)
{
    // The rate covers all iterations, while held is the figure from the last iteration alone.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["held_MB"] = static_cast<double>(held) / (1 << 20);
}

void BM_Xml_TextLoad(benchmark::State& state)
{
    const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
    StdLib::ByteArray bytes(inputs.text.begin(), inputs.text.end());
    int64_t held = 0;
    for (auto _ : state) {
        StdLib::MemoryStreamIn in;
        in.Attach(bytes);
        DXML::Document doc;
        // Read after the stream and the empty document exist, so only what Load leaves allocated
        // counts as held. The second reading must come while doc is still alive. The timing is
        // wider: it takes in the construction and destruction of both objects.
        const int64_t before = xBench::BytesHeld();
        doc.Load(in, DXML::LOAD_TEXT, "units.xml");
        held = xBench::BytesHeld() - before;
        benchmark::DoNotOptimize(doc.GetRootPtr());
    }
    Report(state, bytes.size(), held);
}

void BM_Xml_TextLoad_Tinyxml2(benchmark::State& state)
{
    const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
    int64_t held = 0;
    for (auto _ : state) {
        tinyxml2::XMLDocument doc;
        const int64_t before = xBench::BytesHeld();
        doc.Parse(inputs.text.data(), inputs.text.size());
        held = xBench::BytesHeld() - before;
        benchmark::DoNotOptimize(doc.RootElement());
    }
    Report(state, inputs.text.size(), held);
}

void BM_Xml_TextLoad_Libxml2(benchmark::State& state)
{
    const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
    int64_t held = 0;
    for (auto _ : state) {
        const int64_t before = xBench::BytesHeld();
        // The document object itself is allocated here, inside the counted span, unlike in the
        // other loads, where it exists beforehand.
        xmlDocPtr doc = xmlReadMemory(inputs.text.data(), static_cast<int>(inputs.text.size()), "units.xml",
                                      nullptr, XML_PARSE_NONET);
        held = xBench::BytesHeld() - before;
        benchmark::DoNotOptimize(doc);
        // A libxml2 document has no destructor to release it, so without this call each iteration
        // would leave a whole tree behind.
        xmlFreeDoc(doc);
    }
    Report(state, inputs.text.size(), held);
}

void BM_Xml_BinaryLoad(benchmark::State& state)
{
    const Inputs& inputs = InputsOf(static_cast<int>(state.range(0)));
    int64_t held = 0;
    for (auto _ : state) {
        StdLib::MemoryStreamIn in;
        in.Attach(inputs.binary);
        DXML::Document doc;
        const int64_t before = xBench::BytesHeld();
        doc.Load(in, DXML::LOAD_BINARY, "units.dxml");
        held = xBench::BytesHeld() - before;
        benchmark::DoNotOptimize(doc.GetRootPtr());
    }
    // Reports the text's size, not the binary's, so that the rate compares directly with the text
    // loads of the same tree.
    Report(state, inputs.text.size(), held);
}

// The time per string stays the same from 10k to 100k strings.
void BM_Xml_BinaryWrite_DistinctStrings(benchmark::State& state)
{
    DXML::Node root("Strings");
    for (int64_t i = 0; i < state.range(0); ++i)
        root.AddString("s", "text number " + std::to_string(i));
    for (auto _ : state) {
        StdLib::MemoryStreamOut out;
        // A new writer and stream per iteration, so each pass fills its string table from nothing.
        // The writer is a temporary, already destroyed when the size is read.
        DXML::BinaryWriter(out, "s.dxml", 0).Write(&root);
        benchmark::DoNotOptimize(out.GetSize());
    }
    // Counting strings as items makes the rates for 10k and 100k directly comparable: a flat cost
    // per string shows as an equal rate.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// libxml2 allocates through the counting functions.
const bool libxml2Hooked = [] {
    // Must come before libxml2 allocates anything, or a block from the default allocator could end
    // up in CountedFree. Running it in a namespace-scope initialiser puts it ahead of the
    // benchmarks.
    xmlMemSetup(xBench::CountedFree, xBench::CountedMalloc, xBench::CountedRealloc, xBench::CountedStrdup);
    xmlInitParser();
    return true;
}();

} // namespace

BENCHMARK(BM_Xml_TextLoad)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xml_TextLoad_Tinyxml2)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xml_TextLoad_Libxml2)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xml_BinaryLoad)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xml_BinaryWrite_DistinctStrings)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
