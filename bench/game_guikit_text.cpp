// Tagged text over 10 KB of markup: 40 paragraph blocks of words, one in
// seven in a font element of another face or colour, laid out in a 400
// pixel wide control of a 7 x 12 pixel font.
// - Layout: Clear, Parse and ComposeAll of the markup beside summing the
//   CharWidth of the same characters (the blocks' texts) alone; "ratio"
//   (ours / floor) stays at most 4.
// - Drawing: Draw of the composed text beside handing the same number of
//   glyph quads to the render driver in one batch; "ratio" stays at most 1.5.
// - The markup reader alone: TinyXML parsing the same markup (white space
//   kept) beside the same sum, keeping every node's row and column, and
//   without them, as the layout parses it: the part of the layout's time
//   that is the reader's.
// - Text widths: TextWidth of 1,000 texts of 20 characters (spacing 1)
//   beside summing a plain table of the same widths; "ratio" at most 1.5.
// - A frame: drawing a 3 x 3 texture set of 8 pixel cells with tiled
//   borders at 200 x 120 beside handing its quads (recorded from one draw)
//   straight to the render driver in one batch; "ratio" at most 1.5, and
//   "allocs/op" (per draw, after the first) 0.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_tagged_text.h"
#include "game/guikit/guikit_gui_texture.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/guikit_textures_set.h"
#include "heap_counting.h"
#include "tests/game/guikit/memory_files.h"

namespace {

// A texture with a size and no pixels. The 256 by 256 equals the TUVBASE that GlyphTable writes,
// so the texel positions in the glyph tables lie within the sheet.
class Sheet : public GUI::TextureInterface {
public:
    int GetWidth() const override { return 256; }
    int GetHeight() const override { return 256; }
};

// Takes every call and keeps only a count of the quads, as a driver that
// queues them would.
class SinkRender : public GUI::RenderInterface {
public:
    bool Initialize() override { return true; }
    void DiscardBatches() override {}
    bool BeginFrame() override { return true; }
    bool FillQuad(const GUI::Quad&, const GUI::Color&) override { return true; }
    bool DrawTexturedQuad(GUI::TextureInterface*, const GUI::Color&, const GUI::Quad&, const GUI::Quad&, bool) override
    {
        return true;
    }
    bool DrawTexturedQuadByName(const string&, const GUI::Color&, const GUI::Quad&, const GUI::Quad&, bool) override
    {
        return true;
    }
    bool DrawVertices(const GUI::Vertex[4]) override { return true; }
    bool DrawTexturedVertices(GUI::TextureInterface*, const GUI::Vertex[4], bool) override { return true; }
    // The quad passed here is not counted; only BatchQuad adds to quads, so that count is the
    // number of quads a draw really hands over.
    void BeginBatch(GUI::TextureInterface*, const GUI::Color&, const GUI::Quad&, bool) override { ++batches; }
    // Reading one coordinate of each quad into sum makes the result depend on both arguments. The
    // benches pass sum to DoNotOptimize at the end, which keeps the floor's loop from being
    // dropped as dead work.
    void BatchQuad(const GUI::Quad& uv, const GUI::Quad& position) override
    {
        ++quads;
        sum += uv.p0.x + position.p3.y;
    }
    void EndBatch() override {}
    // Each name gets the same sheet, so drawing needs no texture file. The pointer is to a member
    // and dies with this render.
    GUI::TextureInterface* GetTexture(const string&) override { return &sheet; }
    bool DrawFrame(const GUI::Quad&, const GUI::Color&) override { return true; }
    bool DrawDebugFrame(const GUI::Quad&) override { return true; }
    bool SetClipRect(const GUI::ClipRect& clip) override
    {
        clip_ = clip;
        return true;
    }
    bool EndFrame() override { return true; }
    const GUI::ScreenSize& GetScreenSize() const override { return size; }

    Sheet sheet;
    GUI::ScreenSize size;
    int64_t batches = 0;
    int64_t quads = 0;
    float sum = 0.0f;
};

// Writes 224 glyph cells on a 16 pixel grid, 16 to a row, hence 14 rows, which fit the 256 base.
// The widths cycle through width, width - 1 and width - 2, so a layout can't count on one advance.
// For width 7 and height 12, entry 17 has its corner at 16 16 and 17 % 3 = 2, which gives "16 16
// 21 28".
std::string GlyphTable(int width, int height)
{
    std::string text = "TUVTXT TUVCOUNT 224 TUVBASE 256 256\n";
    for (int i = 0; i < 224; ++i)
        text += std::to_string(i % 16 * 16) + " " + std::to_string(i / 16 * 16) + " " +
                std::to_string(i % 16 * 16 + width - i % 3) + " " + std::to_string(i / 16 * 16 + height) + "\n";
    return text;
}

// The size is tested only between blocks, so the text passes 10 KB by up to one block and every
// block has its full 40 words. The word counter runs on across blocks. Words 3, 10, 17 and so on
// get a font element, and as 7 is odd they alternate: word 3 is odd and gets the Bold face, word
// 10 is even and gets the colour.
std::string Markup()
{
    static const char* const kWords[] = {"kingdom", "of", "the", "north", "gathers", "its", "banners", "and",
                                         "sends", "riders", "to", "every", "keep", "along", "river"};
    std::string markup = "<root>";
    int word = 0;
    while (markup.size() < 10 * 1024) {
        markup += "<block indent='12'>";
        for (int i = 0; i < 40; ++i, ++word) {
            const char* text = kWords[word % 15];
            if (word % 7 == 3)
                markup += std::string(word % 2 ? "<font face='Bold'>" : "<font color='FFFF4020'>") + text + "</font> ";
            else
                markup += std::string(text) + " ";
        }
        markup += "</block>";
    }
    return markup + "</root>";
}

// Sets up the process-wide GUI state that fonts, drawing and controls rely on, and takes it down
// again. Several managers hold pointers to its members, so two Scenes must not be alive at once
// and a Scene must outlive any text or frame drawn with it.
struct Scene {
    Scene()
    {
        platform.rootPath = "/gui/";
        GUI::Platform::SetCurrentPlatform(&platform);
        // An earlier user of the process may have left a manager behind, so it is destroyed before
        // one that reads from this Scene's in-memory files is created.
        GUI::PlainResourcesManager::Destroy();
        GUI::PlainResourcesManager::Create(&files);
        GUI::DriversRegistry::Instance().RegisterRender("bench_sink_render", &render);
        GUI::DriversRegistry::Instance().SetRender("bench_sink_render");
        // The glyph tables are keyed by upper-case file names, although the font rows below ask
        // for Plain.tuv and Bold.tuv. The entries have to be in the map before LoadFonts runs.
        // Bold is one pixel wider, so a change of face changes the advances too.
        files.files["/gui/PLAIN.TUV"] = GlyphTable(7, 12);
        files.files["/gui/BOLD.TUV"] = GlyphTable(8, 12);
        std::string rows;
        for (const char* name : {"Plain", "Bold"})
            rows += std::string("<f><s_name>") + name + "</s_name><s_tex_file>" + name + ".dds</s_tex_file><s_tuv_file>" +
                    name + ".tuv</s_tuv_file><f_baseline>10</f_baseline></f>";
        files.files["/gui/fonts.xml"] = "<fonts>" + rows + "</fonts>";
        GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files);
        // These settings are shared and the destructor leaves them as they are; each Scene writes
        // the same values again. The default style names the Plain face, which LoadFonts has just
        // read.
        GUI::TaggedTextSettings& settings = GUI::GetTaggedTextSettings();
        settings.defaultStyle = GUI::FontStyle{"Plain", "FFFFFFFF", 1};
        settings.defaultParams.lineInterval = 1.2f;
        GUI::Application& application = GUI::GetApplication();
        GUI::RegisterControlClasses(application);
        // Each Scene repeats the class registration in the same process, so the id table is thawed
        // each time before the component fabric is initialised.
        GUI::PropertyIdTable::Instance().ThawForTests();
        application.InitComponentFabric();
        control = application.CreateComponent("PANEL");
        control->SetPropertyByName("width", GUI::PropertyValue::Int(400));
        // A height of 1,048,576 pixels is far more than 10 KB of text needs at 400 pixels wide, so
        // the text can't run past the control's bottom edge.
        control->SetPropertyByName("height", GUI::PropertyValue::Int(1 << 20));
        markup = Markup();
    }
    // The selected driver is switched first, because the registry holds a pointer to the render
    // member, which is about to die. The managers that were given the files and the platform let
    // go of them next, while both still exist.
    ~Scene()
    {
        GUI::DriversRegistry::Instance().SetRender("default_render");
        GUI::GetFontsManager().Clear();
        GUI::TextureResourceManager::Instance().Clear();
        GUI::PlainResourcesManager::Destroy();
        GUI::Platform::SetCurrentPlatform(nullptr);
    }
    const GUI::VisualComponent& Area() const { return *control->AsVisualComponent(); }

    GUI::Platform platform;
    GuiTest::MemoryFiles files;
    SinkRender render;
    // Declared after platform, files and render, so it is destroyed before them, though only after
    // the destructor's body has cleared the fonts and textures.
    std::unique_ptr<GUI::BaseComponent> control;
    std::string markup;
};

using Clock = std::chrono::steady_clock;

// Both durations are totals over the whole run, so units must be the total as well, iterations
// times items. With 40 iterations of 5,000 characters, units is 200,000 and 2 ms in all comes out
// as 10 ns per character. The ratio takes at least one clock tick for the floor, which avoids a
// division by zero.
void Report(benchmark::State& state, Clock::duration ours, Clock::duration floor, double units, const char* unit)
{
    state.counters[std::string("ns_ours_per_") + unit] = std::chrono::duration<double>(ours).count() / units * 1e9;
    state.counters[std::string("ns_floor_per_") + unit] = std::chrono::duration<double>(floor).count() / units * 1e9;
    state.counters["ratio"] = double(ours.count()) / double(std::max<Clock::rep>(1, floor.count()));
}

// The characters of the markup's blocks, the floor's input.
std::string BlockCharacters(const std::string& markup)
{
    // Parsing alone fills the block texts, so nothing is composed here. Tags are not part of the
    // result, which makes its size the number of characters to divide by.
    GUI::TaggedText::TaggedTextBase text;
    text.Parse(markup);
    std::string characters;
    for (const auto& block : text.blocks)
        characters += block->text;
    return characters;
}

void BM_GameGuikit_TaggedTextLayout(benchmark::State& state)
{
    Scene scene;
    GUI::TaggedText::TaggedTextBase text;
    const std::string characters = BlockCharacters(scene.markup);
    GUI::Font* font = GUI::GetFontsManager().GetFont("Plain");
    // The braces matter: a duration declared without an initialiser holds an indeterminate value,
    // and these two are only ever added to.
    Clock::duration ours{}, floor{};
    int64_t sum = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The text object is reused, so from the second iteration on Clear has a full layout to
        // release, and that cost belongs to the measured time.
        text.Clear();
        text.Parse(scene.markup);
        text.ComposeAll(scene.Area());
        const auto t1 = Clock::now();
        // The floor asks the Plain font for all characters, including those the markup sets in
        // Bold, so it is one plain pass over one font.
        for (char c : characters)
            sum += font->CharWidth(c);
        benchmark::DoNotOptimize(sum);
        floor += Clock::now() - t1;
        ours += t1 - t0;
    }
    state.counters["height"] = text.height;
    Report(state, ours, floor, double(state.iterations()) * double(characters.size()), "char");
}

void ReadMarkup(benchmark::State& state, bool locations)
{
    Scene scene;
    const std::string characters = BlockCharacters(scene.markup);
    GUI::Font* font = GUI::GetFontsManager().GetFont("Plain");
    // TinyXML keeps this switch in a static shared by the process, so the old value is put back
    // after the loop. With condensing on, the space that follows a closing font tag would be lost
    // from the start of the next text.
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(false);
    Clock::duration ours{}, floor{};
    int64_t sum = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // A new document per iteration keeps nodes from piling up. It is destroyed at the end of
        // the loop body, after the last clock reading, so freeing the nodes counts for neither
        // side.
        TiXmlDocument document;
        // A tab size of 0 turns off TinyXML's row and column tracking. It has to be set before
        // Parse, which is where the positions are worked out.
        if (!locations)
            document.SetTabSize(0);
        document.Parse(scene.markup.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        benchmark::DoNotOptimize(document.RootElement());
        const auto t1 = Clock::now();
        for (char c : characters)
            sum += font->CharWidth(c);
        benchmark::DoNotOptimize(sum);
        floor += Clock::now() - t1;
        ours += t1 - t0;
    }
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    Report(state, ours, floor, double(state.iterations()) * double(characters.size()), "char");
}

// The two readers differ only in this flag, so the gap between their times per character is the
// cost of tracking positions.
void BM_GameGuikit_TaggedTextMarkupReader(benchmark::State& state) { ReadMarkup(state, true); }

void BM_GameGuikit_TaggedTextMarkupReaderNoLocations(benchmark::State& state) { ReadMarkup(state, false); }

void BM_GameGuikit_TaggedTextDraw(benchmark::State& state)
{
    Scene scene;
    GUI::TaggedText::TaggedTextBase text;
    text.Parse(scene.markup);
    text.ComposeAll(scene.Area());
    // One untimed draw counts the glyphs. The count is copied at once, because quads keeps growing
    // while both sides of the loop draw.
    scene.render.quads = 0;
    text.Draw(scene.Area());
    const int64_t glyphs = scene.render.quads;
    const GUI::Quad uv{{0, 0}, {0.03f, 0}, {0, 0.05f}, {0.03f, 0.05f}};
    std::vector<GUI::Quad> positions;
    for (int64_t i = 0; i < glyphs; ++i) {
        // 57 glyphs of 7 pixels fill 399 of the 400 pixels, so the made-up positions wrap much as
        // the text does. Quad 58 is the second of the second row, at x 7, y 14. The corners go top
        // left, top right, bottom left, bottom right.
        const auto x = float(i % 57 * 7), y = float(i / 57 * 14);
        positions.push_back({{x, y}, {x + 7, y}, {x, y + 12}, {x + 7, y + 12}});
    }
    // The driver as every drawer finds it: through the registry, so that the
    // floor's calls are as virtual as the text's.
    GUI::RenderInterface& render = GUI::DriversRegistry::Instance().GetRender();
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        text.Draw(scene.Area());
        const auto t1 = Clock::now();
        // front() needs at least one glyph from the counting draw above.
        render.BeginBatch(&scene.render.sheet, GUI::Color{255, 255, 255, 255}, positions.front(), false);
        for (const GUI::Quad& position : positions)
            render.BatchQuad(uv, position);
        render.EndBatch();
        // Makes the compiler treat the counters as written to memory here, so the floor's work is
        // finished before the clock is read.
        benchmark::ClobberMemory();
        floor += Clock::now() - t1;
        ours += t1 - t0;
    }
    benchmark::DoNotOptimize(scene.render.sum);
    state.counters["glyphs"] = double(glyphs);
    Report(state, ours, floor, double(state.iterations()) * double(std::max<int64_t>(1, glyphs)), "glyph");
}

void BM_GameGuikit_TextWidth(benchmark::State& state)
{
    Scene scene;
    GUI::Font* font = GUI::GetFontsManager().GetFont("Plain");
    // 1,000 texts of 20 characters over the codes 32 to 255.
    std::vector<std::string> texts(1000);
    // The codes stay within 32 to 255: text 1, character 2 is 32 + (31 + 14) % 224 = 77. Codes
    // above 127 turn negative where char is signed, which is why the floor casts to unsigned char
    // before it indexes the table.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t c = 0; c < 20; ++c)
            texts[i].push_back(char(32 + (i * 31 + c * 7) % 224));
    int widths[256] = {};
    for (int c = 0; c < 256; ++c)
        widths[c] = font->CharWidth(char(c));
    Clock::duration ours{}, floor{};
    int64_t sum = 0, check = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const std::string& text : texts)
            sum += font->TextWidth(text.c_str(), int(text.size()), 1, false);
        benchmark::DoNotOptimize(sum);
        const auto t1 = Clock::now();
        // The 1 is the spacing, added after every character and the last one too, so a text of 20
        // characters gets 20 of it. TextWidth has to count it the same way or the totals below
        // differ.
        for (const std::string& text : texts)
            for (char c : text)
                check += widths[static_cast<unsigned char>(c)] + 1;
        benchmark::DoNotOptimize(check);
        floor += Clock::now() - t1;
        ours += t1 - t0;
    }
    // Both sums cover the same texts and iterations. Comparing them shows that the floor does the
    // same job as TextWidth, without which the ratio would mean nothing.
    if (sum != check)
        state.SkipWithError("the widths differ from the table's");
    Report(state, ours, floor, double(state.iterations()) * double(texts.size()), "text");
}

// Keeps the quads it is handed, for the floor to hand over again.
class KeepingRender : public SinkRender {
public:
    void BatchQuad(const GUI::Quad& uv, const GUI::Quad& position) override
    {
        // The pair is uv first, position second. Growing the vector may allocate, so this render
        // is selected only for the recording draw and not for the timed ones.
        kept.emplace_back(uv, position);
        SinkRender::BatchQuad(uv, position);
    }
    std::vector<std::pair<GUI::Quad, GUI::Quad>> kept;
};

void BM_GameGuikit_TexturesSetDraw(benchmark::State& state)
{
    Scene scene;
    std::string table = "TUVTXT TUVCOUNT 9 TUVBASE 64 64\n";
    // Nine cells of 8 by 8 in three rows; cell 5 is column 2 of row 1 and gives "16 8 24 16".
    for (int i = 0; i < 9; ++i)
        table += std::to_string(i % 3 * 8) + " " + std::to_string(i / 3 * 8) + " " + std::to_string(i % 3 * 8 + 8) +
                 " " + std::to_string(i / 3 * 8 + 8) + "\n";
    scene.files.files["/gui/ATLAS.TUV"] = table;
    scene.files.files["/gui/textures.xml"] =
        "<textures><r><s_name>atlas</s_name><s_tex_file>Atlas.dds</s_tex_file><s_tuv_file>Atlas.tuv</s_tuv_file></r></textures>";
    std::string lines, cells;
    // Rows take a height and columns a width, picked by the tag's first letter. The outer two are
    // fixed at 8 pixels and the middle one sizes itself, so at 200 x 120 there is 184 x 104 left
    // for the middle.
    for (const char* tag : {"Row", "Column"})
        for (int i = 0; i < 3; ++i) {
            const char* size = tag[0] == 'R' ? "height" : "width";
            lines += std::string("<") + tag + "><i_" + size + ">8</i_" + size + "><b_autosize>" +
                     (i == 1 ? "true" : "false") + "</b_autosize><f_autocoef>" + (i == 1 ? "1.0" : "0.0") +
                     "</f_autocoef></" + tag + ">";
        }
    // The odd cells 1, 3, 5 and 7 are the four edges and are tiled; the corners and the centre are
    // drawn simply.
    for (int i = 0; i < 9; ++i)
        cells += "<Cell><i_tuv>" + std::to_string(i) + "</i_tuv><s_mirror>MF_NONE</s_mirror><s_stretch>" +
                 (i % 2 == 1 ? "STM_TILING" : "STM_SIMPLE") + "</s_stretch><b_filtering>false</b_filtering></Cell>";
    scene.files.files["/gui/texture_sets.xml"] = "<TextureSets><Texture><s_name>Frame</s_name><s_file>atlas</s_file><Structure>" +
                                                 lines + "</Structure><Cells>" + cells + "</Cells></Texture></TextureSets>";
    // The atlas is loaded before the set, whose s_file refers to it by name.
    GUI::TextureResourceManager::Instance().LoadResourceXML("/gui/textures.xml", &scene.files);
    GUI::TexturesSetManager::LoadTexturesSetsFromXMLFile("/gui/texture_sets.xml", &scene.files);
    // Registered for the program's life (the registry keeps the pointer).
    static KeepingRender keeping;
    // The render is static, so quads from an earlier run of this bench would still be in it and
    // would swell the floor's work.
    keeping.kept.clear();
    GUI::DriversRegistry::Instance().RegisterRender("bench_keeping_render", &keeping);
    GUI::DriversRegistry::Instance().SetRender("bench_keeping_render");
    GUI::GUITexture* frame = GUI::TextureResourceManager::Instance().GetTexture("frame");
    if (!frame) {
        state.SkipWithError("no frame");
        return;
    }
    const GUI::Color white{255, 255, 255, 255};
    frame->SetSize({200, 120});
    // The first draw lays the frame out; its quads are the floor's.
    frame->Draw({20, 30}, white);
    const std::vector<std::pair<GUI::Quad, GUI::Quad>> quads = keeping.kept;
    // Recording is over, so both sides of the loop now draw into the sink, which allocates nothing
    // in BatchQuad.
    GUI::DriversRegistry::Instance().SetRender("bench_sink_render");
    // The driver as every drawer finds it: through the registry, so that the
    // floor's calls are as virtual as the set's.
    GUI::RenderInterface& render = GUI::DriversRegistry::Instance().GetRender();
    Clock::duration ours{}, floor{};
    {
        // The inner scope ends the allocation count before the counter names are built, as those
        // strings may allocate.
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state) {
            const auto t0 = Clock::now();
            // Position, size and colour are those of the recorded draw, so the frame and the floor
            // hand over matching quads.
            frame->Draw({20, 30}, white);
            const auto t1 = Clock::now();
            render.BeginBatch(&scene.render.sheet, white, quads.front().second, false);
            for (const auto& [uv, position] : quads)
                render.BatchQuad(uv, position);
            render.EndBatch();
            benchmark::ClobberMemory();
            floor += Clock::now() - t1;
            ours += t1 - t0;
        }
    }
    benchmark::DoNotOptimize(scene.render.sum);
    state.counters["quads"] = double(quads.size());
    Report(state, ours, floor, double(state.iterations()), "draw");
}

}  // namespace

// A fixed count spares the trial runs the library would otherwise make to choose one, each of
// which would build the Scene again.
BENCHMARK(BM_GameGuikit_TextWidth)->Iterations(200);
BENCHMARK(BM_GameGuikit_TexturesSetDraw)->Iterations(2000);
BENCHMARK(BM_GameGuikit_TaggedTextLayout)->Iterations(40);
BENCHMARK(BM_GameGuikit_TaggedTextMarkupReader)->Iterations(40);
BENCHMARK(BM_GameGuikit_TaggedTextMarkupReaderNoLocations)->Iterations(40);
BENCHMARK(BM_GameGuikit_TaggedTextDraw)->Iterations(200);
