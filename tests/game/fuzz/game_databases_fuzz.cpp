// Fuzz target for the game's small data bases. The whole input is read as
// the visual patches' XML document, as the camera trajectories' stored
// text and as an update server's answer. Any input must end read, or reported, or in an error on the error
// channel, never in a crash, a hang or a leak; the patches keep their
// limits (eight, of four items each) and Find answers the first of a
// name; the trajectories stored read back to as many, under the same
// names; an answer's fields hold neither blanks nor "|".
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/campaigns/campaigns_visual_patches.h"
#include "game/css/css_trajectories.h"
#include "game/online/online_update_request.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"

using gameFuzz::Check;

namespace {

void Patches(const uint8_t* data, size_t size)
{
    StdLib::MemoryStreamIn stream(int(size), data);
    Game::VisualPatchesDB patches;
    patches.Load(stream);
    Check(patches.Patches().size() <= Game::VisualPatchesDB::kMaxPatches);
    for (const Game::VisualPatchData& patch : patches.Patches()) {
        Check(patch.items.size() <= Game::VisualPatchData::kMaxItems);
        const Game::VisualPatchData* first = patches.Find(patch.name);
        Check(first != nullptr && first <= &patch);
    }
}

void Flights(const uint8_t* data, size_t size)
{
    Game::Trajectories flights;
    if (!gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&flights, reader); }))
        return;
    xIo::eMemoryStream text(256, 256);
    {
        xIo::xSdl::eWriter writer(&text);
        xRix::xService::Store(&flights, writer);
    }
    const std::string stored(reinterpret_cast<const char*>(text.Buffer()), size_t(text.Size()));
    Game::Trajectories again;
    const bool read = gameFuzz::Reads(reinterpret_cast<const uint8_t*>(stored.data()), stored.size(),
                                      [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&again, reader); });
    Check(read && again.Size() == flights.Size());
    for (int i = 0; read && i < flights.Size() && i < again.Size(); ++i)
        Check(again.NameOf(again.Item(i)) == flights.NameOf(flights.Item(i)));
}

void Answer(const uint8_t* data, size_t size)
{
    const string text(reinterpret_cast<const char*>(data), size);
    string first, second;
    if (!VhOnline::eUpdateRequest::ParseAnswer(text, first, second))
        return;
    for (const string* field : {&first, &second})
        Check(field->find_first_of(" |") == string::npos && field->size() < text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return 0;
    Patches(data, size);
    Flights(data, size);
    Answer(data, size);
    return 0;
}

#endif  // VARN_FUZZ
