// Saving and loading the AI state of 100, 300 and 1,000 units: each a hero
// with its behaviour (attack mode, a current task, a fighter, a target and
// its party), a foot mover walking one handle, a motivator, and an action
// manager of two actions, made from one prototype; four heroes make a
// party of the parts observer.
// The text is written as a scene writes it: a "unit" block of each unit's
// first group of extender blocks, then an "extenders" block of its second
// group, then the observer's block. Loading reads the blocks back into
// units as made (a new set each time, made untimed), each block into the
// extender of its name, as a scene load does.
//
// Beside it, the floor: the structured-data writer given the same blocks,
// names and values (the tokens of the units' text, taken apart once), and
// the reader taking the same text token by token. "ratio" (ours / floor)
// is the target, at most 1.5, and "ns_per_unit" flat in the count;
// "allocs" counts our heap allocations per save or load.
//
// Before anything is measured, the text saved is loaded into a second set
// of units and saved again, and must come out the same, and the floor's
// text must read as the same tokens: a broken path is never measured.
//
//     game_bench --benchmark_filter=AiSaves
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/ai/parts/parts_observer.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/start_modules.h"
#include "bench/game_described_actions.h"
#include "bench/game_start.h"

namespace {

using xIo::xSdl::eReader;
using xIo::xSdl::eWriter;

constexpr const char* kExtenders[] = {"behaviour.herobehaviour", "mover.footmover", "motivator", "actionmanager"};
constexpr const char* kActions[] = {"slash", "bolt"};
constexpr int kStreamStep = 1 << 20;

// What a unit's extenders are given before the first save: the state of a
// hero in the middle of a fight, walking.
std::string SeedOf(int unit, int party, int fighter, int target)
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "{\"behaviour\" {is_start} {is_attack_mode 1} {safety_timer 2.5} {updatetimer 0.%d}"
                  " {current_task {RandomWalkTask}} {fighter 0x%x} {attack_target 0x%x}"
                  " {party_id %d} {party_rank %d}}"
                  "{\"mover\" {footpath {handle 1} {flag 1} {state 2} {distance 2.5}"
                  " {destination %d.5 -3.25} {lookat 1 0} {action \"move\"} {goal \"move\"} {anim \"work\"}}}"
                  "{\"motivator\" {current_motive \"work\"} {task_counters {work %d}}}"
                  "{\"actionmanager\" {actions {action {name \"slash\"} {cool_down 1.5} {pets 0}}"
                  " {action {name \"bolt\"} {pets 1 0x%x}}} {active_action 1} {dt_waiting 0.25}}",
                  unit % 9 + 1, fighter, target, party, unit % Game::AI::PartyData::kSlots, unit, unit % 7, target);
    return text;
}

std::string Text(const xIo::eMemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

// What a writing function leaves in a memory stream of the room given (it
// grows by as much again when that is not enough).
template <class F>
std::string Written(F&& write, size_t room = kStreamStep)
{
    xIo::eMemoryStream stream{int(room), int(room)};
    {
        eWriter writer(&stream);
        write(writer);
    }
    return Text(stream);
}

struct SavesWorld {
    // Seeded, the units are given their state and their parties; else they
    // are as made, for a load.
    SavesWorld(int count, bool seeded)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        // The actions' descriptions, for every world of the program: the
        // units of all of them point at the descriptions.
        static const bool described = [] {
            std::vector<std::string> rules, presentation;
            for (const char* name : kActions) {
                rules.push_back(RulesEntry(name).Xml());
                presentation.push_back(PresentationEntry(name));
            }
            return DescribeActions(rules, presentation);
        }();
        if (!described)
            std::abort();
        observer = Game::AI::PartsObserver::Get();
        for (int i = 0; i < count; ++i) {
            auto* unit = new xEntity::eEntity;
            unit->MakeInstance(&Prototype(), 0);
            scene.RegisterEntity(unit, true);
            units.push_back(unit);
        }
        if (!seeded)
            return;
        for (int i = 0; i < count; ++i) {
            const std::string seed = SeedOf(i, i / Game::AI::PartyData::kSlots, units[size_t((i + 1) % count)]->Id(),
                                            units[size_t((i + count / 2) % count)]->Id());
            xIo::eBufferStream stream(seed.data(), seed.size());
            eReader reader(&stream);
            LoadUnit(reader, *units[size_t(i)]);
        }
        const Game::KingdomDescriptor kingdom(eTag("north"));
        for (int first = 0; first + Game::AI::PartyData::kSlots <= count; first += Game::AI::PartyData::kSlots) {
            Game::AI::Party party;
            party.id = observer->NextPartyId();
            for (int m = 0; m < Game::AI::PartyData::kSlots; ++m) {
                Game::AI::PartyMember& slot = party.partyData.slots[size_t(m)];
                slot.rank = uint32_t(m);
                slot.isLeader = m == 0;
                slot.owner = units[size_t(first + m)];
            }
            observer->AddParty(kingdom, party);
        }
    }
    ~SavesWorld() { scene.Destroy(); }

    // The units' prototype: its extenders are what each unit's are made
    // from, and what they are stored against.
    static const xEntity::eEntity& Prototype()
    {
        static const xEntity::eEntity* prototype = [] {
            auto* made = new xEntity::eEntity;
            for (const char* name : kExtenders)
                made->ExtenderCreate(name);
            return made;
        }();
        return *prototype;
    }

    // One unit's extender blocks, as an entity block reads them.
    static void LoadUnit(eReader& reader, xEntity::eEntity& unit)
    {
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            it.MarkHandled();
            unit.ExtenderLoad(reader, it.Token().text);
        }
    }

    // As a scene writes them: the units' first group of extender blocks,
    // then their second group, which may name any unit.
    void Save(eWriter& writer) const
    {
        for (const bool second : {false, true})
            for (const xEntity::eEntity* unit : units) {
                writer << xIo::xSdl::begb << xIo::xSdl::ident(second ? "extenders" : "unit") << xIo::xSdl::hex
                       << int(unit->Id()) << xIo::xSdl::dec << xIo::xSdl::endl;
                unit->Extenders()->Store(writer, second, Prototype().Extenders());
                writer << xIo::xSdl::endb << xIo::xSdl::endl;
            }
        eWriter::eBlock block(writer, "parts_observer");
        observer->Store(writer, nullptr);
    }
    std::string Saved() const
    {
        return Written([&](eWriter& w) { Save(w); });
    }

    // Reads what Save wrote back into the units named by their ids, and the
    // parties into the observer (empty in a world as made).
    void Load(eReader& reader)
    {
        while (reader.Test(xIo::xSdl::lexBlockStart)) {
            reader.Check(xIo::xSdl::lexBlockStart);
            const bool observed = reader.GetIdent(true) == "parts_observer";
            if (observed) {
                observer->Load(reader);
            } else {
                xEntity::eEntity* unit = xEntity::Find(xEntity::eEntityId(uint16_t(reader.GetInt())));
                if (!unit)
                    std::abort();
                LoadUnit(reader, *unit);
            }
            reader.Check(xIo::xSdl::lexBlockEnd);
        }
    }
    void Load(const std::string& text)
    {
        xIo::eBufferStream stream(text.data(), text.size());
        eReader reader(&stream);
        Load(reader);
    }

    xScene::eScene scene;
    Game::AI::PartsObserver* observer = nullptr;
    std::vector<xEntity::eEntity*> units;
};

// The floor's tree: the tokens of the units' text, each block start
// followed by its name, as the writer is given them by hand.
struct PeerToken {
    xIo::xSdl::eLexType kind;
    int32_t integer;
    float number;
    bool hex;
    std::string text;
};
using PeerTokens = std::vector<PeerToken>;

PeerTokens TokensOf(const std::string& text)
{
    xIo::eBufferStream stream(text.data(), text.size());
    eReader reader(&stream);
    PeerTokens tokens;
    for (;;) {
        const xIo::xSdl::eToken& token = reader.GetToken(xIo::xSdl::lexEos);
        if (token.kind == xIo::xSdl::lexEos)
            break;
        tokens.push_back({token.kind, token.integer, token.number, token.text.rfind("0x", 0) == 0, token.text});
    }
    return tokens;
}

void PeerWrite(eWriter& writer, const PeerTokens& tokens)
{
    for (const PeerToken& token : tokens) {
        switch (token.kind) {
        case xIo::xSdl::lexBlockStart:
            writer << xIo::xSdl::begb;
            break;
        case xIo::xSdl::lexBlockEnd:
            writer << xIo::xSdl::endb << xIo::xSdl::endl;
            break;
        case xIo::xSdl::lexIdent:
            writer << xIo::xSdl::ident(token.text.c_str());
            break;
        case xIo::xSdl::lexString:
            writer << token.text;
            break;
        case xIo::xSdl::lexInt:
            if (token.hex)
                writer << xIo::xSdl::hex << int(token.integer) << xIo::xSdl::dec;
            else
                writer << int(token.integer);
            break;
        default:
            writer << token.number;
            break;
        }
    }
}

// The reader's walk of the same text: every token taken by its kind.
struct PeerSum {
    int64_t integers = 0;
    double numbers = 0;
    size_t texts = 0;
    int blocks = 0;
};

PeerSum PeerRead(const std::string& text)
{
    xIo::eBufferStream stream(text.data(), text.size());
    eReader reader(&stream);
    PeerSum sum;
    for (;;) {
        const xIo::xSdl::eToken& token = reader.GetToken(xIo::xSdl::lexEos);
        switch (token.kind) {
        case xIo::xSdl::lexEos:
            return sum;
        case xIo::xSdl::lexBlockStart:
            ++sum.blocks;
            break;
        case xIo::xSdl::lexBlockEnd:
            --sum.blocks;
            break;
        case xIo::xSdl::lexInt:
            sum.integers += token.integer;
            break;
        case xIo::xSdl::lexFloat:
            sum.numbers += token.number;
            break;
        default:
            sum.texts += token.text.size();
            break;
        }
    }
}

bool SameTokens(const PeerTokens& a, const PeerTokens& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].integer != b[i].integer || a[i].number != b[i].number ||
            a[i].text != b[i].text)
            return false;
    return true;
}

// The units saved, their text checked: it loads into a second set of
// units and saves the same again, and the floor writes the same tokens.
struct CheckedSaves {
    // The scene of the units measured is made last: entity ids are looked
    // up in the scene made latest.
    explicit CheckedSaves(int count) : text(SavedOnce(count)), tokens(TokensOf(text)), loaded(LoadsBack(count, text)),
                                        world(count, true)
    {
        if (world.Saved() != text)
            Fail("the units do not save the same twice");
        if (!SameTokens(TokensOf(Written([&](eWriter& w) { PeerWrite(w, tokens); })), tokens))
            Fail("the floor does not write the same tree");
    }
    static std::string SavedOnce(int count) { return SavesWorld(count, true).Saved(); }
    static bool LoadsBack(int count, const std::string& text)
    {
        SavesWorld copy(count, false);
        copy.Load(text);
        if (copy.Saved() != text)
            Fail("the saved text does not load and save the same");
        return true;
    }
    [[noreturn]] static void Fail(const char* what)
    {
        std::fprintf(stderr, "game_ai_saves: %s\n", what);
        std::abort();
    }

    // The scene's modules that the walking handles made (the path
    // profiles) go when the last world of the case has gone.
    struct SceneModules {
        ~SceneModules() { GlobalDestroy("scene"); }
    } modules;
    std::string text;
    PeerTokens tokens;
    bool loaded;
    SavesWorld world;
};

// The four timed steps. Each Quant is kept out of line, so that a profile
// can collect one alone:
//     valgrind --tool=callgrind --toggle-collect='*OursLoad::Quant*' game_bench --benchmark_filter=AiSaves_Load
struct OursSave {
    // A stream with room for the text, as for the floor.
    __attribute__((noinline)) void Quant()
    {
        benchmark::DoNotOptimize(Written([&](eWriter& w) { saves.world.Save(w); }, saves.text.size() + 1));
    }
    CheckedSaves& saves;
};
struct FloorWrite {
    __attribute__((noinline)) void Quant()
    {
        benchmark::DoNotOptimize(Written([&](eWriter& w) { PeerWrite(w, saves.tokens); }, saves.text.size() + 1));
    }
    CheckedSaves& saves;
};
// Each load reads into units as made, as a scene load does: the units
// loaded into before are let go first, untimed.
struct OursLoad {
    void Prepare()
    {
        fresh.reset();
        const uint64_t blocks = xBench::Allocations();
        const int64_t bytes = xBench::BytesHeld();
        fresh = std::make_unique<SavesWorld>(units, false);
        made = {xBench::Allocations() - blocks, xBench::BytesHeld() - bytes};
    }
    __attribute__((noinline)) void Quant()
    {
        fresh->Load(saves.text);
        benchmark::DoNotOptimize(fresh->observer->Kingdoms().size());
    }
    CheckedSaves& saves;
    int units;
    std::unique_ptr<SavesWorld> fresh;
    // The heap blocks and bytes of the last world as made, before its load.
    struct {
        uint64_t blocks;
        int64_t bytes;
    } made{};
};
// Reads after units were made as for our load, so that both start from
// the same caches.
struct FloorRead {
    void Prepare() { ours.Prepare(); }
    __attribute__((noinline)) void Quant() { benchmark::DoNotOptimize(PeerRead(saves.text)); }
    CheckedSaves& saves;
    OursLoad& ours;
};

void BM_AiSaves_Store(benchmark::State& state)
{
    const int units = int(state.range(0));
    CheckedSaves saves(units);
    OursSave ours{saves};
    FloorWrite floor{saves};
    xBench::QuantBesideFloor(state, ours, floor, units, "unit");
}
BENCHMARK(BM_AiSaves_Store)->ArgName("units")->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AiSaves_Load(benchmark::State& state)
{
    const int units = int(state.range(0));
    CheckedSaves saves(units);
    OursLoad ours{saves, units, nullptr};
    FloorRead floor{saves, ours};
    xBench::QuantBesideFloor(state, ours, floor, units, "unit");
    // What each unit's memory is made of before its load: the fewer and
    // smaller its blocks, the fewer cache lines and pages a load walks.
    state.counters["made_blocks_per_unit"] = double(ours.made.blocks) / units;
    state.counters["made_bytes_per_unit"] = double(ours.made.bytes) / units;
}
BENCHMARK(BM_AiSaves_Load)->ArgName("units")->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
