// Fuzz target for the quests of a mission: the input is read as the quests'
// mission block into a scene with two kingdoms; the quests are made ready,
// run ten ticks in game mode and are stored again. The same input is read
// as the quests' saved-state block and the quest threads' block, each stored
// again, and last as the quest banner settings. Any input must end read or
// in an error on the error channel, never in a crash, a hang or a leak;
// every quest's state is one of the table or -1, and its counter is of the
// quest's counter type.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/questmanagement/questmanagement_quest_banner_manager.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/scene/scene.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/start_modules.h"

using gameFuzz::Check;

namespace {

template <class Read>
void ReadInput(const uint8_t* data, size_t size, Read read)
{
    xIo::eBufferStream stream(data, size);
    try {
        xIo::xSdl::eReader reader(&stream);
        read(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
}

template <class Write>
void Written(Write write)
{
    xIo::eMemoryStream out(256, 256);
    xIo::xSdl::eWriter writer(&out);
    write(writer);
}

void CheckQuests(const Game::Quests& quests)
{
    for (int i = 0; i < quests.Size(); ++i) {
        const Game::SC_Quest& quest = *quests.Quest(i);
        Check(quest.state >= -1 && quest.state <= 2);
        const Game::ScriptCounter* counter = quest.data.Counter();
        Check(!counter || counter->IR_Id() == quest.data.CounterType());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static const bool started = (xTest::CreateStartModules(), Game::RegisterAll(), true);
    (void)started;
    xScene::eScene scene;
    scene.Create();
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    Game::Quests& quests = *Game::Quests::Get();
    ReadInput(data, size, [&](xIo::xSdl::eReader& reader) { quests.LoadFrom(reader, xScene::ESP_Mission); });
    CheckQuests(quests);
    scene.GameMode(true);
    for (int i = 0; i < 10; ++i) {
        eQuantImpl::current += 250;
        scene.Quant();
    }
    CheckQuests(quests);
    Written([&](xIo::xSdl::eWriter& writer) { quests.StoreTo(writer, xScene::ESP_Mission); });
    ReadInput(data, size, [&](xIo::xSdl::eReader& reader) { quests.LoadFrom(reader, xScene::ESP_State); });
    Written([&](xIo::xSdl::eWriter& writer) { quests.StoreTo(writer, xScene::ESP_State); });
    Game::QuestThreads& threads = *Game::QuestThreads::Get();
    ReadInput(data, size, [&](xIo::xSdl::eReader& reader) { threads.LoadFrom(reader, xScene::ESP_State); });
    eQuantImpl::current += 250;
    scene.Quant();
    Written([&](xIo::xSdl::eWriter& writer) { threads.StoreTo(writer, xScene::ESP_State); });
    ReadInput(data, size, [&](xIo::xSdl::eReader& reader) { Game::QuestBannerManager::Get()->LoadSettings(reader); });
    scene.Destroy();
    return 0;
}

#endif
