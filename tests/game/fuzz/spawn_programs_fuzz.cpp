// Fuzz target for spawn-program collections and the spawning's stored
// blocks. The whole input is read as the stored text of a collection, as
// the mission and the global settings file hold it: every program read
// keeps a spawn-type index inside its table or -1, draws counts between its
// bounds (the smaller one only when both are equal), is found again by its
// name, and what the collection stores reads back to the same text. Then,
// in a scene with one entity that an alive-entities list may name, the
// input is cut at its first byte
// 0xFF (or in the middle) into a definition block and a save block. Every
// spawning extender below is made by its name, reads the first part as its
// prototype, gives an instance that reads the second part, and both are
// stored again. Any input must end read or in an error on the error
// channel, never in a crash, a hang or a leak, and the values read must
// keep the editor table's bounds: an entity spawner's count range within 0
// and in order, its crowd period at least 1 s and in order, its in-crowd
// period at least 0 and in order, its spawn limit at least 1, no handled
// entry in its schedule, and an alive set of entities that exist, in id
// order; a population keeper's counts never negative, one current count
// per kind.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/spawn/spawn_keep_population.h"
#include "game/spawn/spawn_program_collection.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene/scene.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

using gameFuzz::Check;

namespace {

bool Read(eResource& extender, const uint8_t* data, size_t size)
{
    return gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { extender.Load(reader); });
}

void Store(const xEntity::eExtender& extender, const xEntity::eExtender& prototype)
{
    xIo::eMemoryStream stream(256, 256);
    xIo::xSdl::eWriter writer(&stream);
    extender.Store(writer, &prototype);
}

void CheckSpawner(const Game::EntitySpawner& spawner)
{
    Check(spawner.CountMin() >= 0 && spawner.CountMin() <= spawner.CountMax());
    Check(spawner.CrowdPeriodMin() >= 1.0f && spawner.CrowdPeriodMin() <= spawner.CrowdPeriodMax());
    Check(spawner.InCrowdPeriodMin() >= 0.0f && spawner.InCrowdPeriodMin() <= spawner.InCrowdPeriodMax());
    Check(spawner.SpawnLimit() >= 1);
    for (const Game::EntitySpawner::ScheduledSpawn& entry : spawner.Schedule())
        Check(entry.due.IsSet());
    const std::vector<xEntity::eEntity*>& alive = spawner.Alive();
    for (const xEntity::eEntity* entity : alive)
        Check(entity != nullptr);
    Check(std::is_sorted(alive.begin(), alive.end(), [](const xEntity::eEntity* a, const xEntity::eEntity* b) {
        return a->Id().Get() < b->Id().Get();
    }));
}

void CheckKeeper(const Game::KeepPopulation& keeper)
{
    for (const Game::KeepPopulation::Kind& kind : keeper.targetpopulation)
        Check(kind.count >= 0);
    Check(keeper.current.size() == keeper.targetpopulation.size());
}

void Checked(const xEntity::eExtender& extender)
{
    if (const auto* spawner = dynamic_cast<const Game::EntitySpawner*>(&extender))
        CheckSpawner(*spawner);
    else if (const auto* keeper = dynamic_cast<const Game::KeepPopulation*>(&extender))
        CheckKeeper(*keeper);
}

bool ReadPrograms(Game::SpawnProgramCollectionBase& programs, const uint8_t* data, size_t size)
{
    return gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&programs, reader); });
}

std::string StoredPrograms(const Game::SpawnProgramCollectionBase& programs)
{
    xIo::eMemoryStream stream(256, 256);
    {
        xIo::xSdl::eWriter writer(&stream);
        xRix::xService::Store(&programs, writer);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

void CheckProgram(const Game::SpawnProgramCollectionBase& programs, const Game::SpawnProgram& program)
{
    Check(program.SpawnType() >= -1 && program.SpawnType() < Game::SpawnProgramData::kTypes);
    Check((program.CurrentType() == nullptr) == (program.SpawnType() < 0 || program.SpawnType() > 1));
    int low = 0, high = 0, drawn = 0;
    program.GetCount(low, high, drawn);
    Check(low == program.CountMin() && high == program.CountMax());
    if (low == high)
        Check(drawn == low);
    else
        Check(drawn > std::min(low, high) && drawn <= std::max(low, high));
    Check(programs.Find(programs.NameOf(&program)) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    const std::vector<uint8_t> bytes(data, data + size);
    const auto [first, second] = gameFuzz::Cut(bytes);
    {
        xScene::eScene scene;
        scene.Create();
        // An entity an alive-entities list may name (id 0).
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* named = new xEntity::eEntity;
        named->MakeInstance(prototype, 0);
        scene.RegisterEntity(named, true);
        named->Spawn();
        for (const char* name : {"entityspawner", "keeppopulation"}) {
            std::unique_ptr<xEntity::eExtender> definition(xEntity::eExtender::Create(name));
            Check(definition != nullptr);
            if (Read(*definition, bytes.data(), first))
                Checked(*definition);
            std::unique_ptr<xEntity::eExtender> instance(xEntity::eExtender::Create(name));
            instance->MakeInstance(definition.get(), 0);
            if (Read(*instance, bytes.data() + second, bytes.size() - second))
                Checked(*instance);
            Store(*definition, *instance);
            Store(*instance, *definition);
        }
        Game::SpawnProgramCollectionBase programs;
        if (ReadPrograms(programs, data, size)) {
            for (int index = 0; index < programs.Count(); ++index)
                CheckProgram(programs, *programs.At(index));
            const std::string text = StoredPrograms(programs);
            Game::SpawnProgramCollectionBase again;
            if (ReadPrograms(again, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                Check(StoredPrograms(again) == text);
        }
        // The save's blocks as a save's load reads them.
        gameFuzz::OnceAsSaved([&, second = second] {
            for (const char* name : {"entityspawner", "keeppopulation"}) {
                std::unique_ptr<xEntity::eExtender> definition(xEntity::eExtender::Create(name));
                std::unique_ptr<xEntity::eExtender> instance(xEntity::eExtender::Create(name));
                instance->MakeInstance(definition.get(), 0);
                gameFuzz::ReadsAsSaved(bytes.data() + second, bytes.size() - second,
                                       [&](xIo::xSdl::eReader& reader) { instance->Load(reader); });
            }
            Game::SpawnProgramCollectionBase saved;
            gameFuzz::ReadsAsSaved(data, size, [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&saved, reader); });
        });
        scene.Destroy();
    }
    GlobalDestroy("mod");
    GlobalDestroy("scene");
    eTagCache::The().Optimize();
    return 0;
}

#endif
