// Fuzz target for spawn-program collections: the input is the stored text
// of a collection, as the mission and the global settings file hold it.
// Any input must end read or in an error on the error channel, never in a
// crash, a hang or a leak; every program read keeps a spawn-type index
// inside its table or -1, draws counts between its bounds (the smaller one
// only when both are equal), is found again by its name, and what the
// collection stores reads back to the same text.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/spawn/spawn_program_collection.h"
#include "loombase/tag.h"
#include "rix/service.h"
#include "tests/game/support/fuzz_blocks.h"

using gameFuzz::Check;

namespace {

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
    gameFuzz::SceneOnce();
    {
        Game::SpawnProgramCollectionBase programs;
        if (ReadPrograms(programs, data, size)) {
            for (int index = 0; index < programs.Count(); ++index)
                CheckProgram(programs, *programs.At(index));
            const std::string text = StoredPrograms(programs);
            Game::SpawnProgramCollectionBase again;
            if (ReadPrograms(again, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                Check(StoredPrograms(again) == text);
        }
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
