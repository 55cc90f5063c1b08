// Fuzz target for the spawner extender's stored block: the input is the
// block of a lair or a city building in a save. Any input must end read or
// in an error on the error channel, never in a crash, a hang or a leak;
// every executor read is one of the two kinds with a program id, a class it
// names again and no spawned entity that is gone, an unknown class leaves
// no executor, and what the extender stores reads back to the same text.
// The mission's collection holds a units program "wolves" and a buildings
// program "farms" that the blocks may name.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "loombase/tag.h"
#include "tests/game/support/fuzz_blocks.h"

using gameFuzz::Check;

namespace {

void MissionPrograms()
{
    static const bool made = []() -> bool {
        Game::SpawnProgramCollection* programs = Game::SpawnProgramCollection::Get();
        programs->CreateItem("wolves")->SetSpawnType(Game::SpawnProgramData::kUnits);
        programs->CreateItem("farms")->SetSpawnType(Game::SpawnProgramData::kBuildings);
        return true;
    }();
    (void)made;
}

bool Read(Game::SpawnerExtender& spawner, const uint8_t* data, size_t size)
{
    return gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { spawner.Load(reader); });
}

std::string Stored(const Game::SpawnerExtender& spawner)
{
    xIo::eMemoryStream stream(256, 256);
    {
        xIo::xSdl::eWriter writer(&stream);
        spawner.Store(writer, nullptr);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

void CheckExecutors(const Game::SpawnerExtender::Executors& executors)
{
    for (const auto& executor : executors) {
        Check(executor != nullptr);
        const char* kind = executor->ClassName();
        Check(std::strcmp(kind, "LairSpawnProgramExecutor") == 0 || std::strcmp(kind, "CitySpawnProgramExecutor") == 0);
        Check(executor->AliveCount() == 0);
        if (const Game::SpawnProgram* program = executor->Program())
            Check(program->id == executor->ProgramId());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    gameFuzz::SceneOnce();
    MissionPrograms();
    {
        Game::SpawnerExtender spawner;
        if (Read(spawner, data, size)) {
            // The scene holds no entity: no spawned one is found.
            CheckExecutors(spawner.GetExecutors());
            CheckExecutors(spawner.GetGlobalExecutors());
            const std::string text = Stored(spawner);
            Game::SpawnerExtender again;
            if (Read(again, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                Check(Stored(again) == text);
        }
    }
    gameFuzz::OnceAsSaved([&] {
        Game::SpawnerExtender spawner;
        gameFuzz::ReadsAsSaved(data, size, [&](xIo::xSdl::eReader& reader) { spawner.Load(reader); });
    });
    eTagCache::The().Optimize();
    return 0;
}

#endif
