// The game's sound each frame and its unit asks.
//
// MusicFrame: one frame event 10018 through the application's music player
// (four channels, a playlist on "main_music" and a voice on "message"), its
// 5 × 5 ducking, the voice notifier and the log logic, over a music front
// that does nothing. Beside it the floor: the same arithmetic on plain
// arrays (four channel pauses run, a 5 × 5 least-factor pass and a ramp pass,
// two countdowns). "ratio" (ours / floor) is the target, at most 3;
// "allocs" (heap allocations per frame) stays 0.
//
// PlayAsk: 500 asks per quant of the player's own units near the camera
// while sixteen asks are active, beside the floor of the camera distance
// test and the record index alone. "ratio" at most 3.
//
// Before anything is measured, the frame must duck "main_music" and the
// asks must fill the sixteen places: a broken path is never measured.
//
//     game_bench --benchmark_filter=GameSoundMusic
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/music_info.h"
#include "audio_temp_folder.h"
#include "base/event.h"
#include "bench/game_start.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/internal/sound_music_front.h"
#include "game/sound/sound_ask_manager.h"
#include "game/sound/sound_ducking.h"
#include "game/sound/sound_vh_music.h"
#include "game/sound/sound_voices.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_player_manager.h"
#include "heap_counting.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/game/support/workbook_text.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Prints the reason to stderr and aborts the whole process, so a benchmark whose setup went wrong
// reports no figures at all. abort runs no destructors and none of the callers' restoring code,
// which is harmless only because nothing runs after it.
void Fail(const char* what)
{
    std::fprintf(stderr, "game_sound_music: %s\n", what);
    std::abort();
}

// A music manager that plays everything and hears nothing.
class SilentMusic : public Game::Sound::MusicFront {
public:
    // Hands out 0, 1, 2 and so on, so two plays never share a number within one front.
    int Play(const xAudio::xMusic::eInfo&) override { return next_++; }
    void Stop(const xAudio::xMusic::eInfo&) override {}
    // Says yes to every name, so the made-up song and message below need no audio files.
    bool Exists(const string&) override { return true; }
    void SetVolume(const eTag&, float) override {}
    // Names four channels, while the ducking table written below has a fifth row and column,
    // "sound". The vector is built on the heap at each call, so a call within the measured frame
    // would show in "allocs".
    std::vector<eTag> ChannelTags() override
    {
        return {eTag("main_music"), eTag("ambience"), eTag("message"), eTag("log")};
    }

private:
    int next_ = 0;
};

// Creates the missing parent folders first, since ofstream does not. Binary mode keeps the text
// byte for byte, and the temporary stream closes at the end of its statement, so the file is
// complete before the caller mounts the folder.
void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The floor of a frame: four pauses, the 5 × 5 least factors with their
// ramps, two countdowns.
struct FrameFloor {
    // At 1e9 neighbouring floats lie 64 apart, so taking off 0.04 rounds back to 1e9. The pauses
    // therefore never run out and all four channels do their work in every run.
    float remaining[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    float value[4] = {};
    float rate[4] = {0.1f, 0.1f, 0.1f, 0.1f};
    float factors[25] = {};
    bool playing[5] = {false, false, true, false, true};
    float level[5] = {1, 1, 1, 1, 1};
    float target[5] = {1, 1, 1, 1, 1};
    float ramp[5] = {};
    float volume[5] = {};
    float timers[2] = {1e9f, 1e9f};

    FrameFloor()
    {
        // Index k * 5 + j is on the diagonal when it divides by 6, and a channel does not duck
        // itself: factor 1. The others rise with the index, from 0.32 at 1 to 0.76 at 23.
        for (int i = 0; i < 25; ++i)
            factors[i] = i % 6 == 0 ? 1.0f : 0.3f + 0.02f * float(i);
    }
    void Run(float dt)
    {
        for (int c = 0; c < 4; ++c)
            if (remaining[c] > 1.1920929e-7f) {
                remaining[c] -= dt;
                value[c] += rate[c] * dt;
            }
        // Row k is the channel being ducked, column j the one that ducks it. With channels 2 and 4
        // playing, row 0 takes the lesser of 0.34 and 0.38, so its target becomes 0.34.
        for (int k = 0; k < 5; ++k) {
            float f = 1.0f;
            for (int j = 0; j < 5; ++j)
                if (playing[j])
                    f = std::min(f, factors[k * 5 + j]);
            // The factors and the playing flags stay fixed, so the targets change in the first run
            // alone; later runs still pay for the search but start no new ramp.
            if (std::abs(f - target[k]) > 1e-5f) {
                target[k] = f;
                ramp[k] = 0.1f;
            }
        }
        // A ramp of 0.1 at steps of 0.04 lasts three runs: 0.06, 0.02, then 0 by the clamp. Each
        // halves the distance to the target, so level 0 goes 1, 0.67, 0.505, 0.4225 and then
        // rests.
        for (int k = 0; k < 5; ++k)
            if (ramp[k] > 0.0f) {
                ramp[k] = std::max(ramp[k] - dt, 0.0f);
                level[k] += (target[k] - level[k]) * 0.5f;
                volume[k] = std::clamp(level[k], 0.0f, 1.0f);
            }
        for (float& timer : timers)
            timer -= dt;
        // Without these two the results would be unread and the compiler could drop the passes
        // that make them.
        benchmark::DoNotOptimize(volume);
        benchmark::DoNotOptimize(value);
    }
};

// The library may call this function several times with growing iteration counts, so whatever is
// set globally here has to be put back at the end for the next call to start alike.
void BM_GameSoundMusic_Frame(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    xAudioBench::eTempFolder folder;
    const std::string names[] = {"main_music", "ambience", "message", "log", "sound"};
    // The header row starts with an empty corner cell, and each later row starts with its
    // channel's name, so names and factors line up as a 6 × 6 sheet.
    std::vector<std::vector<std::string>> rows = {{""}};
    for (const std::string& name : names)
        rows[0].push_back(name);
    for (int k = 0; k < 5; ++k) {
        rows.push_back({names[k]});
        // Only the cell of row "main_music" and column "message" holds 0.3. A level near 0.3 can
        // thus come from the voice alone, as the other pairs give 0.9.
        for (int j = 0; j < 5; ++j)
            rows.back().push_back(k == 0 && j == 2 ? "0.3" : k == j ? "1" : "0.9");
    }
    WriteFile(folder.path / "GameData/Music/Ducking.xml", gameTest::WorkbookText("ducking", rows));
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.path.string() + "/"), "/", 1);

    SilentMusic front;
    Game::Sound::MusicFront* previous = Game::Sound::SetMusicFront(&front);
    Game::Sound::SoundDucking ducking;
    Game::Sound::VhMusic& music = *Game::Application::Instance().GetMusic();
    music.Init(&ducking);
    // The same step as floor.Run gets below; change both together or the two sides no longer count
    // the same time.
    eQuantImpl::delta = 0.04f;
    Game::Sound::MusicPlaylist list;
    list.songs.TryPushBack(eTag("/music/theme"));
    Game::Sound::VhMusic::PlayMainPlaylist(list);
    Game::Sound::SetVoiceNotificationText("#msg_bench", 1);
    // Twenty frames of 0.04 s give the duck 0.8 s to settle before the check and the measuring.
    for (int i = 0; i < 20; ++i)
        eEvent(Game::Sound::VhMusic::kFrameEvent).Send();
    // The size is tested first, so that element 0 is read only when the table's five channels are
    // there. The limit 0.31 leaves a little room above the factor 0.3.
    if (ducking.GetChannels().size() != 5 || !(ducking.GetChannels()[0].level < 0.31f))
        Fail("the voice did not duck the main music");

    FrameFloor floor;
    clock_type::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock_type::now();
        eEvent(Game::Sound::VhMusic::kFrameEvent).Send();
        const auto t1 = clock_type::now();
        allocations += xBench::Allocations() - before;
        floor.Run(0.04f);
        benchmark::ClobberMemory();
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    const double frames = double(state.iterations());
    state.counters["allocs"] = double(allocations) / frames;
    state.counters["ns_ours"] = std::chrono::duration<double>(ours).count() / frames * 1e9;
    state.counters["ns_floor"] = std::chrono::duration<double>(floorTime).count() / frames * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();

    // The music player outlives this function, while the ducking and the front are locals. Both
    // must be detached before the return, or the player would keep pointers to dead objects.
    Game::Sound::SetVoiceNotificationText(Game::Sound::kVoiceCancel, 0);
    music.Init(nullptr);
    Game::Sound::SetMusicFront(previous);
    xIo::xRepository::Clear();
}

constexpr int kAsksPerQuant = 500;
constexpr int kUnits = 100;

// Seventeen names go into the table, but the setup plays only the first sixteen; "fight" is among
// them.
const char* const kAskNames[] = {"hero",   "fight",         "level_up",     "pay_duty",         "collect_duty", "help",
                                 "theft",  "repair",        "buying",       "purchase",         "assign_leader",
                                 "collect_loot", "search_adventure", "attack_quest", "protect_quest", "explore_quest",
                                 "undergo_treatment"};

void BM_GameSoundMusic_PlayAsk(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    xAudioBench::eTempFolder folder;
    std::string asks;
    // Every ask has the same settings and a value text of its own, such as ask_hero for "hero".
    for (const char* ask : kAskNames)
        asks += std::string("<") + ask + "><b_use_skip_counter>false</b_use_skip_counter><f_prob>1</f_prob>"
                "<f_min_pause>100000</f_min_pause><s_val0>ask_" + ask + "</s_val0></" + ask + ">";
    WriteFile(folder.path / "GameData/Units/Ask.xml", "<root><f_rangeMax>50</f_rangeMax><UnitsAskList><peasant_male>" + asks +
                                               "</peasant_male></UnitsAskList></root>");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.path.string() + "/"), "/", 1);

    xScene::eScene scene;
    scene.Create();
    xRender::eCamera camera;
    camera.SetView(Vec3(0, 0, 0), Vec3(0, 1, 0), 0.0f, false);
    xRender::eCamera* savedCamera = xRender::cameraPerspective;
    // The global now points at a local camera, so the saved pointer has to be restored before the
    // return.
    xRender::cameraPerspective = &camera;
    const Game::KingdomDescriptor north(eTag("north"));
    Game::PlayerManager* players = Game::PlayerManager::Get();
    players->SetCurrentPlayer(players->CreatePlayer("player_north", north));

    // Static, so repeated calls of the benchmark share one prototype instead of making another
    // each time.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    std::vector<xEntity::eEntity*> units;
    for (int i = 0; i < kUnits; ++i) {
        auto* unit = new xEntity::eEntity;
        unit->MakeInstance(prototype, 0);
        scene.RegisterEntity(unit, true);
        unit->ExtenderCreate("entityclasses");
        // Must match the element under UnitsAskList in the file above, since the asks are listed
        // for that class.
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("peasant_male"));
        unit->ExtenderCreate("entitynationality");
        auto* nation = Game::Extender<Game::EntityNationality>(unit);
        nation->SetKingdomInPlace(north);
        nation->SetFatherLand(north);
        // Lays the units on a 10 × 10 grid one apart: unit 37 stands at (7, 3, 0). The farthest,
        // at (9, 9, 0), is about 12.7 from the camera's place at zero, well below the range of 50.
        unit->InitPlacement(Vec3(float(i % 10), float(i / 10), 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        unit->Spawn();
        scene.RegisterActor(unit, true);
        units.push_back(unit);
    }
    Game::Sound::AskManager* manager = Game::Sound::AskManager::Get();
    manager->Init();
    // Sixteen places filled, each with an ask of its own.
    for (size_t i = 0; i < 16; ++i)
        Game::Sound::AskManager::PlayAsk(units[i], eTag(kAskNames[i]));
    if (manager->ActiveAsks().size() != 16)
        Fail("the asks did not fill the sixteen places");
    const eTag fight("fight");

    const Game::Sound::AskTable& table = manager->Table();
    const int askIndex = table.AskIndex(fight);
    float floorSum = 0.0f;
    clock_type::duration ours{}, floorTime{};
    for (auto _ : state) {
        // Stands before t0, so its cost falls in neither span.
        Game::Sound::AskManager::Clear();
        const auto t0 = clock_type::now();
        // The index wraps at 100 units, so each unit is asked five times in a quant.
        for (int i = 0; i < kAsksPerQuant; ++i)
            Game::Sound::AskManager::PlayAsk(units[size_t(i % kUnits)], fight);
        const auto t1 = clock_type::now();
        for (int i = 0; i < kAsksPerQuant; ++i) {
            const xEntity::eEntity* unit = units[size_t(i % kUnits)];
            // Compares squared lengths, which spares the floor a square root.
            if ((unit->Position() - camera.Origin()).Norm2() < manager->RangeSq())
                floorSum += table.At(2, size_t(askIndex)).prob;
        }
        benchmark::DoNotOptimize(floorSum);
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    if (manager->ActiveAsks().size() != 16)
        Fail("an ask took a seventeenth place");
    const double quants = double(state.iterations());
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / quants * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / quants * 1e6;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();

    Game::Sound::AskManager::Clear();
    xRender::cameraPerspective = savedCamera;
    scene.Destroy();
    xIo::xRepository::Clear();
}

// The library's own time column covers the frame and its floor together, as both run inside the
// loop; the counters tell them apart. The same holds for PlayAsk.
BENCHMARK(BM_GameSoundMusic_Frame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GameSoundMusic_PlayAsk)->Unit(benchmark::kMicrosecond);

}  // namespace
