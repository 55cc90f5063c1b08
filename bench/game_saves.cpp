// Loading the stored links of a saved war of 5,000 units: the parts
// observer's block of their parties (1,250 parties of four members, each
// member's owner and each party's building an entity id), read with the
// mission as a load reads it, so that every link waits for the end of the
// load. "resolved" then gives every link its entity, as the end of a load
// does; "unresolved" drops the waiting links instead: the same load with
// its links left unresolved, the floor. The ratio of the two is the target
// (at most 1.1); "allocs/op" counts the heap allocations per load, of which
// the waiting links add only the growth of their one list.
//
// Before anything is measured, a resolved load must give every member its
// unit: a broken path is never measured.
//
//     game_bench --benchmark_filter=Saves
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/ai/parts/parts_observer.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/utility/internal/utility_pending_links.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

using Game::AI::PartsObserver;

constexpr int kUnits = 5000;
constexpr int kStreamStep = 1 << 20;
constexpr uint16_t kFirstId = 0x100;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "game_saves: %s\n", what);
    std::abort();
}

// A scene with the units and their buildings, one for every four units.
struct War {
    War()
    {
        StartGameOnce();
        scene = std::make_unique<xScene::eScene>();
        scene->Create();
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < kUnits + kUnits / Game::AI::PartyData::kSlots; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            entity->Id(xEntity::eEntityId(uint16_t(kFirstId + i)));
            scene->RegisterEntity(entity, true);
            entities.push_back(entity);
        }
    }
    ~War()
    {
        scene->Destroy();
        scene.reset();
    }
    War(const War&) = delete;
    War& operator=(const War&) = delete;

    xEntity::eEntity* Building(int party) const
    {
        return entities[size_t(kUnits + party)];
    }

    // The observer's block of the parties, as the mission stores it.
    std::string Saved() const
    {
        PartsObserver* observer = PartsObserver::Get();
        const Game::KingdomDescriptor north(eTag("north"));
        for (int first = 0, party = 0; first < kUnits; first += Game::AI::PartyData::kSlots, ++party) {
            Game::AI::Party made;
            made.id = observer->NextPartyId();
            made.building = Building(party);
            for (int m = 0; m < Game::AI::PartyData::kSlots; ++m) {
                Game::AI::PartyMember& slot = made.partyData.slots[size_t(m)];
                slot.rank = uint32_t(m);
                slot.isLeader = m == 0;
                slot.owner = entities[size_t(first + m)];
            }
            observer->AddParty(north, made);
        }
        xIo::eMemoryStream stream{kStreamStep, kStreamStep};
        {
            xIo::xSdl::eWriter writer(&stream);
            observer->Store(writer, nullptr);
        }
        // A scene-extender block: the extender's name, then what it stored.
        return "{\"parts_observer\"\n" +
               std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size())) + "}\n";
    }

    // Reads the block as the mission's place; then gives the links their
    // entities, or drops them.
    void Load(const std::string& text, bool resolve) const
    {
        xIo::eBufferStream stream(text.data(), text.size());
        xIo::xSdl::eReader reader(&stream);
        scene->LoadPlace(reader, xScene::ESP_Mission);
        if (resolve) {
            int stage = 1;
            eEventValue<int> data(&stage);
            eEvent(xScene::EVENT_LOAD_PLACES, &data).Send();
        } else {
            Utility::Internal::PendingLinks::Get()->Destroy();
        }
    }

    std::unique_ptr<xScene::eScene> scene;
    std::vector<xEntity::eEntity*> entities;
};

const std::string& SavedText()
{
    static const std::string text = [] {
        War war;
        return war.Saved();
    }();
    return text;
}

void CheckResolved()
{
    static const bool checked = [] {
        // The text first: it is saved from a war of its own.
        const std::string& text = SavedText();
        War war;
        war.Load(text, true);
        const auto& kingdoms = PartsObserver::Get()->Kingdoms();
        if (kingdoms.size() != 1 || kingdoms[0].parties.size() != size_t(kUnits / Game::AI::PartyData::kSlots))
            Fail("the parties did not load");
        size_t index = 0;
        for (const Game::AI::Party& party : kingdoms[0].parties) {
            if (party.building.Get() != war.Building(int(index / Game::AI::PartyData::kSlots)))
                Fail("a party lost its building");
            for (const Game::AI::PartyMember& member : party.partyData.slots)
                if (member.owner.Get() != war.entities[index++])
                    Fail("a member lost its unit");
        }
        return true;
    }();
    (void)checked;
}

void Loads(benchmark::State& state, bool resolve)
{
    CheckResolved();
    const std::string& text = SavedText();
    // Counted over the load alone, not the making of each war.
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto war = std::make_unique<War>();
        const uint64_t before = xBench::Allocations();
        state.ResumeTiming();
        war->Load(text, resolve);
        state.PauseTiming();
        allocations += xBench::Allocations() - before;
        war.reset();
        state.ResumeTiming();
    }
    state.counters["allocs/op"] = double(allocations) / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["links"] = double(kUnits + kUnits / Game::AI::PartyData::kSlots);
}

void BM_Saves_LoadResolved(benchmark::State& state) { Loads(state, true); }
void BM_Saves_LoadUnresolved(benchmark::State& state) { Loads(state, false); }

}  // namespace

BENCHMARK(BM_Saves_LoadUnresolved)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Saves_LoadResolved)->Unit(benchmark::kMillisecond)->Iterations(20);
