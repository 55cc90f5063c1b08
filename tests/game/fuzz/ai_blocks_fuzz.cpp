// Fuzz target for the AI's blocks from saves and definitions: the input is
// cut at its first byte 0xFF (or in the middle) into a save block and a
// definition block. The first is read as a task's "base" block, as a
// path info and as a foot path handle's block, each stored again, and as
// the block of a game task, of each stored task parameter and of an order,
// which read back what they store, and as each building visit's movement,
// whose phase is one of the four or none; the second is read as a mover's definition,
// whose "pathprofile" names a profile or defines one inline. Any input must
// end read or in an error on the error channel, never in a crash, a hang or
// a leak; a loaded task's status is one of the four, a loaded handle's
// phase is none or work, and a mover's profile
// is held by the global profile table.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_task.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
// The building visits' movements.
#include "game/ai/tasks/tasks_collect_duty_movement.h"
#include "game/ai/tasks/tasks_go_home_movement.h"
#include "game/ai/tasks/tasks_pay_duty_movement.h"
#include "game/ai/tasks/tasks_purchase_movement.h"
#include "game/ai/tasks/tasks_undergo_treatment_movement.h"
#include "game/engine_control/engine_control_registration.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/pp/pp_profiles.h"
#include "tests/game/support/base_only_task.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

using gameFuzz::Check;
using gameFuzz::Reads;
using gameFuzz::StoredText;

namespace {

template <class Stored>
void Store(const Stored& stored)
{
    xIo::eMemoryStream stream(256, 256);
    xIo::xSdl::eWriter writer(&stream);
    stored.Store(writer);
}


// Loads the block into a T; when it reads, what it stores reads back (a
// number beyond the float range may not) to the same text.
template <class T>
void RoundTrip(const uint8_t* data, size_t size)
{
    T first;
    if (!Reads(data, size, [&](xIo::xSdl::eReader& reader) { first.Load(reader); }))
        return;
    const std::string text = StoredText(first);
    T second;
    const bool read = Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                            [&](xIo::xSdl::eReader& reader) { second.Load(reader); });
    if (read)
        Check(StoredText(second) == text);
}

bool Listed(const xPather::eProfile* profile)
{
    for (const auto& held : xPather::eProfiles::Get().Profiles())
        if (held.get() == profile)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    const std::vector<uint8_t> bytes(data, data + size);
    const auto cut = std::find(bytes.begin(), bytes.end(), uint8_t(0xFF));
    const size_t first = cut != bytes.end() ? size_t(cut - bytes.begin()) : bytes.size() / 2;
    const size_t second = cut != bytes.end() ? first + 1 : first;

    BaseOnlyTask task;
    if (Reads(bytes.data(), first, [&](xIo::xSdl::eReader& reader) { task.Load(reader); })) {
        const auto status = int32_t(task.Status());
        Check(status >= 0 && status <= 3);
    }
    Store(task);
    RoundTrip<Game::AI::RandomWalkTask>(bytes.data(), first);
    RoundTrip<Game::AI::AttackEntityInZoneStaticParams>(bytes.data(), first);
    RoundTrip<Game::AI::AttackEntityStaticParams>(bytes.data(), first);
    RoundTrip<Game::AI::BuffEntityStaticParams>(bytes.data(), first);
    RoundTrip<Game::AI::ProtectEntityStaticParams>(bytes.data(), first);
    RoundTrip<Game::AI::WaitingStaticParams>(bytes.data(), first);
    RoundTrip<Game::AI::Order>(bytes.data(), first);
    // The building visits' movements.
    RoundTrip<Game::AI::CollectDutyMovement>(bytes.data(), first);
    RoundTrip<Game::AI::GoHomeMovement>(bytes.data(), first);
    RoundTrip<Game::AI::PayDutyMovement>(bytes.data(), first);
    RoundTrip<Game::AI::UndergoTreatmentMovement>(bytes.data(), first);
    RoundTrip<Game::AI::PurchaseMovement>(bytes.data(), first);
    {
        Game::AI::PurchaseMovement movement;
        Reads(bytes.data(), first, [&](xIo::xSdl::eReader& reader) { movement.Load(reader); });
        const auto phase = int32_t(movement.GetPhase());
        Check(phase >= 0 && phase <= 4);
    }
    Game::AI::PathInfo path;
    Reads(bytes.data(), first, [&](xIo::xSdl::eReader& reader) { path.Load(reader); });
    Store(path);
    std::unique_ptr<Game::AI::FootPath> handle;
    Reads(bytes.data(), first, [&](xIo::xSdl::eReader& reader) { handle = Game::AI::FootPath::Load(reader, nullptr); });
    if (handle) {
        Check(handle->CurrentPhase() == Game::AI::FootPath::PHASE_NONE ||
              handle->CurrentPhase() == Game::AI::FootPath::WORK);
        Store(*handle);
    }

    {
        Game::AI::eIMover mover;
        Reads(bytes.data() + second, bytes.size() - second, [&](xIo::xSdl::eReader& reader) { mover.Load(reader); });
        Check(mover.PathProfile() == nullptr || Listed(mover.PathProfile()));
        Game::AI::eIMover instance;
        instance.MakeInstance(&mover, 0);
        Check(instance.PathProfile() == mover.PathProfile());
    }
    // The profiles defined by this input go with the table.
    GlobalDestroy("scene");
    eTagCache::The().Optimize();
    return 0;
}

#endif
