// The localizer's lookups beside a hash map of case-folded keys, in one run:
// a 200-character text with 5 keys and single keys, over 15,360 keys, with
// the heap allocations per lookup counted (the output's capacity is kept, so
// 0 is expected of both); the packed file's load from a warm cache beside
// one read of the same 3,272,732 bytes; the compile of a generated table of
// 15,000 rows (rows per second), the table's read beside a bare TinyXML
// parse of the same text, and a 500-node GraphML read beside its bare parse.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <tinyxml.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/heap_counting.h"
#include "game/localization/internal/localization_records.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_std_loc_file_system.h"
#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "game/xml/xml_spreadsheet_workbook.h"

namespace {

constexpr int kKeys = 15360;
constexpr int kKeysPerText = 5;

// Names as varied as the designers'. The texts repeat (256 of them): 15,360
// keys with as many distinct texts would overflow some of the pool's
// 7-entry buckets.
std::string Mixed(int i)
{
    // Eight hex digits and the closing null take 9 of the 16 bytes. The multiplier is odd, so the
    // product modulo 2^32 differs for each i and no two keys share a name: i = 0 gives 00000000, i
    // = 1 gives 9e3779b1.
    char text[16];
    std::snprintf(text, sizeof text, "%08x", uint32_t(i) * 2654435761u);
    return text;
}
std::string Key(int i) { return "#unit_" + Mixed(i) + "_name"; }
// Adding kKeys after the modulo puts the number in 15,360 to 15,615, past the last key's index, so
// a text never carries the hex digits of a key. Keys 0 and 256 share the text of Mixed(15360), and
// each text serves 60 keys.
std::string Value(int i) { return "Localized text " + Mixed(i % 256 + kKeys); }

// Both stores hold the same keys; the text names 5 of them.
struct Texts {
    // The localizer is handed the address of disk, which is ready by then because members are
    // built in the order they are declared.
    Texts() : localizer(std::make_unique<Localization::LocalizerText>(&disk))
    {
        localizer->SetThrowOnError(true);
        localizer->Data().codePage = 1252;
        // One loop fills both stores, so they cannot drift apart. The localizer receives the key
        // as written, the map its folded form: #unit_9e3779b1_name is stored there as
        // #UNIT_9E3779B1_NAME. A lookup in the map must therefore fold its key first.
        for (int i = 0; i < kKeys; ++i) {
            keys.push_back(Key(i));
            Localization::Internal::AppendRecord(localizer->Data(), keys.back(), Value(i), "", "Units");
            map.emplace(Folded(keys.back()), Value(i));
        }
        for (int k = 0; k < kKeysPerText; ++k)
            text += "The word of the day: " + Key(k * 3001 + 17) + ", and more. ";
        text.resize(200, '.');
    }
    // Folds ASCII letters only ('a' is 97, 'A' is 65) and leaves other bytes as they are. MapKey
    // repeats the same rule in a buffer of its own; the two must agree, or stored keys would no
    // longer be found.
    static std::string Folded(const std::string& key)
    {
        std::string folded = key;
        for (char& c : folded)
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        return folded;
    }

    // Declared before the localizer that points to it, so it is also destroyed after it.
    xConsole::STDLocFileSystem disk;
    std::unique_ptr<Localization::LocalizerText> localizer;
    std::unordered_map<std::string, std::string> map;
    // The keys in their unfolded spelling, in index order; the two single-key benchmarks walk this
    // list, so both look up the same keys in the same order.
    std::vector<std::string> keys;
    string text;
};

Texts& Shared()
{
    // Built on the first call and kept until exit. Each benchmark calls this ahead of its timed
    // loop, so the cost of filling the stores stays out of the figures.
    static Texts texts;
    return texts;
}

// The hash sign is not among these characters, so a second one ends the key before it and starts
// another.
bool IsKeyChar(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The peer's lookup: the key folded into a kept buffer, then the map.
void MapKey(const std::unordered_map<std::string, std::string>& map, const char* key, size_t length,
            std::string& folded, std::string& out)
{
    // The assign reuses the buffer's capacity, so a key that fits costs no allocation. The map is
    // searched by std::string, which is why the folded key is held in one.
    folded.assign(key, length);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    const auto found = map.find(folded);
    // The text is appended, not assigned, so the caller clears the output when it wants one text
    // alone. An unknown key adds nothing.
    if (found != map.end())
        out += found->second;
}

// A single pass over the text: characters outside a key are copied one by one, and a hash sign
// with the key characters after it is replaced by the key's text. An unknown key thus disappears
// from the output, as does a hash sign standing alone.
void MapText(const std::unordered_map<std::string, std::string>& map, const std::string& text, std::string& folded,
             std::string& out)
{
    // Clearing keeps the capacity, so after the caller's reserve the passes need no new memory.
    out.clear();
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '#') {
            out += text[at++];
            continue;
        }
        // The search starts after the hash sign, so end is at least at + 1 and the outer loop
        // moves on even when no key character follows. For "#unit_9e3779b1_name, and" it stops at
        // the comma, which the next turn copies.
        size_t end = at + 1;
        while (end < text.size() && IsKeyChar(text[end]))
            ++end;
        MapKey(map, text.data() + at, end - at, folded, out);
        at = end;
    }
}

void BM_GameLocalization_LocalizeText(benchmark::State& state)
{
    Texts& texts = Shared();
    string out;
    out.reserve(1024);
    // Declared after the output is reserved, so that first allocation falls outside the count. The
    // other lookups keep the same order.
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        texts.localizer->LocalizeText(texts.text, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GameLocalization_LocalizeText);

void BM_GameLocalization_MapText(benchmark::State& state)
{
    Texts& texts = Shared();
    std::string out;
    std::string folded;
    // A key of 19 characters is replaced by a text of 23, so the result stays near the input's 200
    // characters and well inside this capacity.
    out.reserve(1024);
    folded.reserve(64);
    // The copy is made before the count and the timing begin, so neither includes it.
    const std::string text = texts.text;
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        MapText(texts.map, text, folded, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GameLocalization_MapText);

void BM_GameLocalization_LocalizeKey(benchmark::State& state)
{
    Texts& texts = Shared();
    string out;
    out.reserve(64);
    // One pass makes kKeys lookups, so that number is given here where the text benchmarks give 1.
    xBench::eAllocationCount allocations(state, kKeys);
    for (auto _ : state)
        for (const std::string& key : texts.keys) {
            out.clear();
            texts.localizer->LocalizeKey(key.c_str(), uint32_t(key.size()), out);
            benchmark::DoNotOptimize(out.data());
        }
    // The reported time covers one pass over the 15,360 keys; the items per second are single
    // lookups.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_GameLocalization_LocalizeKey)->Unit(benchmark::kMicrosecond);

void BM_GameLocalization_MapKey(benchmark::State& state)
{
    Texts& texts = Shared();
    std::string out;
    std::string folded;
    out.reserve(64);
    folded.reserve(64);
    xBench::eAllocationCount allocations(state, kKeys);
    for (auto _ : state)
        for (const std::string& key : texts.keys) {
            // MapKey appends, so without this the output would grow to 15,360 x 23 = 353,280
            // characters in one pass and outrun its reserve.
            out.clear();
            MapKey(texts.map, key.data(), key.size(), folded, out);
            benchmark::DoNotOptimize(out.data());
        }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_GameLocalization_MapKey)->Unit(benchmark::kMicrosecond);

// The packed file of the 15,360 keys, written once into the temporary folder
// and removed at exit.
const std::string& PackedFile()
{
    // The constructor writes the file on the first call and the destructor removes it at normal
    // exit. The process id in the name keeps two runs at the same time from sharing a file.
    static const struct File {
        File() : name("/tmp/varn_bench_locdata_" + std::to_string(getpid()) + ".md")
        {
            Shared().localizer->SaveMemoryData(name.c_str(), false);
        }
        ~File() { std::remove(name.c_str()); }
        std::string name;
    } file;
    return file.name;
}

void BM_GameLocalization_LoadMemoryData(benchmark::State& state)
{
    // Asked for before the loop, so that filling the stores and writing the file are not timed.
    const std::string& name = PackedFile();
    // A localizer of its own, so the loads do not replace the records that the lookup benchmarks
    // share.
    Localization::LocalizerText localizer(&Shared().disk);
    localizer.SetThrowOnError(true);
    for (auto _ : state)
        localizer.LoadMemoryData(name.c_str());
}
BENCHMARK(BM_GameLocalization_LoadMemoryData)->Unit(benchmark::kMillisecond);

void BM_GameLocalization_ReadFile(benchmark::State& state)
{
    const std::string& name = PackedFile();
    // The vector zeroes its bytes here, so the buffer's memory is already touched when the timing
    // starts. The size is a literal and does not follow the file: a change to the keys or texts
    // calls for a new number.
    std::vector<char> bytes(3272732);
    for (auto _ : state) {
        // Opened anew in each pass, because a descriptor kept open would stand at the end of the
        // file after the first read.
        const int fd = open(name.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(read(fd, bytes.data(), bytes.size()));
        close(fd);
    }
}
BENCHMARK(BM_GameLocalization_ReadFile)->Unit(benchmark::kMillisecond);

// The designers' table of 15,000 rows: key, an empty sub-name, a text with
// a style marker and, on every fourth row, a comment; the texts repeat as
// the keys' do in the lookups above.
constexpr int kRows = 15000;

// The text goes in as it stands, so it must hold no character that XML would need escaped, such as
// & or <. An empty text still yields a cell, which keeps the cells after it in their columns.
std::string Cell(const std::string& text)
{
    return text.empty() ? "<Cell/>" : "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}

std::string Table()
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                      "<Worksheet ss:Name=\"Units\">\n<Table>\n";
    // kRows is below kKeys and the keys are distinct, so no key comes twice. Rows 0, 4, 8 and so
    // on carry the comment, 3,750 in all.
    for (int i = 0; i < kRows; ++i)
        xml += " <Row>" + Cell(Key(i)) + Cell("") + Cell("{b}" + Value(i) + " of the realm") +
               Cell(i % 4 == 0 ? "said by the herald" : "") + "</Row>\n";
    return xml + "</Table>\n</Worksheet>\n</Workbook>\n";
}

const std::string& TableText()
{
    static const std::string text = Table();
    return text;
}

// The compile's source folder, written once into the temporary folder and
// removed at exit: the table, the credits, the style pairs and both
// descriptions.
struct Sources {
    // The folder ends in a slash because file names are joined to it directly, here and in the
    // compile benchmark.
    Sources() : folder("/tmp/varn_bench_loctables_" + std::to_string(getpid()) + "/")
    {
        Write("src/Units.xml", TableText());
        Write("src/Credits.xml", "<Workbook><Worksheet ss:Name=\"Credits\"><Table><Row>" + Cell("#credits") +
                                     Cell("") + Cell("Made by us") + "</Row></Table></Worksheet></Workbook>");
        // Each row is a pair, marker then replacement. The {b} that opens each text of the table
        // is one of these markers, so the style replacement has work in every row.
        Write("src/Styles/style.xml", "<Workbook><Worksheet ss:Name=\"Styles\"><Table><Row>" + Cell("{b}") +
                                          Cell("[b]") + "</Row><Row>" + Cell("{i}") + Cell("[i]") +
                                          "</Row></Table></Worksheet></Workbook>");
        Write("src/LocTablesList.xml", "<root><CommonTables><s_table>Units.xml</s_table></CommonTables></root>");
        // The column numbers count from 1 and must match the order of cells in Table: 1 the key, 3
        // the text, 4 the comment, with the empty sub-name at 2.
        Write("texts/LocColumns.xml",
              "<LocColumns><LocalizationColumns><i_codePage>1252</i_codePage><i_key>1</i_key><i_value>3</i_value>"
              "<i_comment>4</i_comment></LocalizationColumns><PlatformData><s_platform>PC</s_platform>"
              "</PlatformData><Credits><s_fileName>Credits.xml</s_fileName></Credits></LocColumns>");
    }
    ~Sources() { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) const
    {
        // Makes the missing parent folders and accepts those already there, so the files can be
        // written in any order.
        std::filesystem::create_directories(std::filesystem::path(folder + name).parent_path());
        FILE* file = std::fopen((folder + name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    std::string folder;
};

const Sources& SourceFolder()
{
    static const Sources sources;
    return sources;
}

void BM_GameLocalization_CompileTable(benchmark::State& state)
{
    const std::string& folder = SourceFolder().folder;
    xConsole::STDLocFileSystem disk;
    Localization::LocalizerText localizer(&disk);
    localizer.SetThrowOnError(true);
    // Holds the localizer's address, so it is declared after it and destroyed before it.
    Localization::TextReplace styles(&localizer, true);
    styles.LoadFile(folder + "src/Styles/style.xml", 0, 1);
    // The localized columns chosen (and loaded) once; each pass loads them again.
    localizer.UseLocalizedTexts(folder + "src/", &styles, folder + "texts/");
    for (auto _ : state) {
        localizer.Reload(folder + "src/", &styles, folder + "texts/");
        benchmark::DoNotOptimize(localizer.Data().recordCount);
    }
    // Counts the rows of the units table only; the single credits row is left out.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GameLocalization_CompileTable)->Unit(benchmark::kMillisecond);

void BM_GameLocalization_ReadTable(benchmark::State& state)
{
    const std::string& text = TableText();
    for (auto _ : state) {
        // A new stream for each pass, so each read starts at the first byte. The table is about
        // 2.8 MB, far within the range of int.
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        // Built and destroyed inside the loop, as the document is in BareParse, so both figures
        // include freeing the tree.
        XMLNotes::Workbook book;
        book.Load(in, false);
        benchmark::DoNotOptimize(book.Sheets().size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GameLocalization_ReadTable)->Unit(benchmark::kMillisecond);

// The peer: TinyXML's parse of the same text, blanks kept as the readers
// keep them.
void BareParse(benchmark::State& state, const std::string& text)
{
    // The setting is static in TinyXML, so it applies to the whole process and stays in force
    // after this function returns. It must come before the parse that it is to affect.
    TiXmlBase::SetCondenseWhiteSpace(false);
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        benchmark::DoNotOptimize(document.FirstChild());
    }
}

void BM_GameLocalization_ParseTableBare(benchmark::State& state)
{
    BareParse(state, TableText());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GameLocalization_ParseTableBare)->Unit(benchmark::kMillisecond);

// An inventions graph of 500 shape and class nodes, each but the first
// reached by a labelled edge.
constexpr int kGraphNodes = 500;

std::string Graph()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
                      "xmlns:y=\"http://www.yworks.com/xml/graphml\">\n"
                      "<key for=\"node\" id=\"d6\" yfiles.type=\"nodegraphics\"/>\n"
                      "<graph edgedefault=\"directed\" id=\"G\">\n";
    for (int i = 0; i < kGraphNodes; ++i) {
        const std::string id = "n" + std::to_string(i);
        // Nodes 4, 9 and so on to 499 are class nodes, 100 of them; the other 400 are shapes.
        if (i % 5 == 4)
            xml += "<node id=\"" + id + "\"><data key=\"d6\"><y:UMLClassNode><y:Geometry height=\"80\" "
                   "width=\"120\" x=\"0\" y=\"0\"/><y:Fill color=\"#00FF7f\" transparent=\"false\"/>"
                   "<y:NodeLabel>Invention " + id + "</y:NodeLabel><y:UML clipContent=\"true\">"
                   "<y:AttributeLabel>cost=100\ntime=20</y:AttributeLabel><y:MethodLabel/></y:UML>"
                   "</y:UMLClassNode></data></node>\n";
        else
            xml += "<node id=\"" + id + "\"><data key=\"d6\"><y:ShapeNode><y:Geometry height=\"30\" "
                   "width=\"90\" x=\"0\" y=\"0\"/><y:Fill color=\"#FFCC00\" transparent=\"false\"/>"
                   "<y:BorderStyle color=\"#000000\" type=\"line\" width=\"1.0\"/><y:NodeLabel>Invention " +
                   id + "</y:NodeLabel><y:Shape type=\"ellipse\"/></y:ShapeNode></data></node>\n";
    }
    // The source (i - 1) / 2 makes a binary tree: node 0 leads to 1 and 2, node 1 to 3 and 4, node
    // 249 to 499. A source is always numbered below its target, so the graph has no cycle. The
    // labels run through 0, 1 and 2.
    for (int i = 1; i < kGraphNodes; ++i)
        xml += "<edge id=\"e" + std::to_string(i) + "\" source=\"n" + std::to_string((i - 1) / 2) + "\" target=\"n" +
               std::to_string(i) + "\"><data key=\"d10\"><y:PolyLineEdge><y:Path sx=\"0\" sy=\"0\" tx=\"0\" "
               "ty=\"0\"/><y:LineStyle color=\"#000000\" type=\"line\" width=\"1.0\"/>"
               "<y:EdgeLabel>" + std::to_string(i % 3) + "</y:EdgeLabel></y:PolyLineEdge></data></edge>\n";
    return xml + "</graph>\n</graphml>\n";
}

const std::string& GraphText()
{
    static const std::string text = Graph();
    return text;
}

void BM_GameLocalization_ReadGraph(benchmark::State& state)
{
    const std::string& text = GraphText();
    for (auto _ : state) {
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        // The constructor does the reading, so this line is the whole of the measured work besides
        // the stream and the destructors.
        XMLUtils::GraphmlGraph graph(in);
        benchmark::DoNotOptimize(graph.nodes.data());
    }
    // Items are nodes, here and in the bare parse; the 499 edges are read as well but not counted.
    state.SetItemsProcessed(state.iterations() * kGraphNodes);
}
BENCHMARK(BM_GameLocalization_ReadGraph)->Unit(benchmark::kMicrosecond);

void BM_GameLocalization_ParseGraphBare(benchmark::State& state)
{
    BareParse(state, GraphText());
    state.SetItemsProcessed(state.iterations() * kGraphNodes);
}
BENCHMARK(BM_GameLocalization_ParseGraphBare)->Unit(benchmark::kMicrosecond);

}  // namespace
