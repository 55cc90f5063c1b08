// "game.set_speed", "delay_days", "Play music" and "Play ambient" as their
// keywords run: the speed through the main game window's switcher, threads
// waiting for game days, and the music asked of the application's player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_main_game_window.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/sound/sound_vh_music.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/recording_music_front.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using Strings = std::vector<std::string>;

// The cases share one window and run in order, so a refused speed shows as the previous value
// staying: 2 is stored, 0 and -1 leave it at 2, and 0.5 replaces it.
TEST(GameSpeedCommand, ASpeedAboveZeroGoesToTheSwitcher)
{
    ExtenderScene scene;
    Game::Ui::MainGameWindow window;
    const struct {
        const char* text;
        float stored;
    } cases[] = {
        {"{sc_set_game_speed  2}", 2.0f},
        {"{sc_set_game_speed  0}", 2.0f},
        {"{sc_set_game_speed  -1}", 2.0f},
        {"{sc_set_game_speed  0.5}", 0.5f},
    };
    for (const auto& c : cases) {
        // A refused speed is silent too: the console text must be empty for all four cases.
        EXPECT_EQ(RunKeywords(c.text), "") << c.text;
        EXPECT_EQ(window.Speed().Stored(), c.stored) << c.text;
    }
    // The quant control is read only after five steps of 40, which give the stored speed time to
    // reach it.
    for (int i = 0; i < 5; ++i)
        scene.Step(40);
    EXPECT_FLOAT_EQ(xScene::eQuantControl::Get()->Speed(), 0.5f);
}

// Numbering starts at 2 in every call, so calling NewDays(1) twice sends day 2 twice. The delays
// below still end, so they go by the new days that arrive, not by the number each carries.
void NewDays(int days)
{
    for (int day = 0; day < days; ++day) {
        const Game::DayEvent data(day + 2);
        eEvent(Game::EVENT_NEW_DAY, &data).Send();
    }
}

// Each thread waits and then writes "after", so the count of those lines is the number of threads
// that got past their delay.
class DaysDelay : public testing::Test {
protected:
    // The threads go before their code.
    ~DaysDelay() override { threads.StopAll(); }
    // The fixture keeps the compiled code, because a thread is run from a plain pointer to it.
    // Growth of the vector moves the owning pointers, not the atoms, so earlier results stay
    // valid.
    const xScript::eAtom* Code(const std::string& days)
    {
        codes.push_back(threads.Compile("{block {sc_delay_days  " + days + "} {con \"after\"}}"));
        return codes.back().get();
    }
    int After() const
    {
        int count = 0;
        // Matches only at the start of a line, so the zero time warning is not counted.
        for (const string& line : console.Lines())
            count += line.rfind("after", 0) == 0;
        return count;
    }

    ExtenderScene scene;
    xTest::eConsoleCapture console;
    // The thread list is a shared instance that outlives the fixture, so threads still waiting
    // must be stopped when a test ends.
    Game::QuestThreads& threads = *Game::QuestThreads::Get();
    std::vector<std::unique_ptr<xScript::eAtom>> codes;
};

// After one new day 1 is less than 1.5 and the thread waits; after the second, 2 is enough. The
// same code is then run again and needs two more days.
TEST_F(DaysDelay, OneAndAHalfDaysGoOnAtTheSecondNewDayAndAgainFromTheirOwnStart)
{
    const xScript::eAtom* code = Code("1.5");
    threads.Run(code, nullptr);
    NewDays(1);
    scene.Step(40);
    EXPECT_EQ(After(), 0);
    NewDays(1);
    scene.Step(40);
    EXPECT_EQ(After(), 1);
    EXPECT_TRUE(threads.Running().empty());
    // Run again, it counts from its own start.
    threads.Run(code, nullptr);
    scene.Step(40);
    NewDays(1);
    scene.Step(40);
    EXPECT_EQ(After(), 1);
    NewDays(1);
    scene.Step(40);
    EXPECT_EQ(After(), 2);
}

// The second thread starts one day late. At the second new day the first has waited 2 days and the
// other 1, so one line appears; the third day brings the other to 2.
TEST_F(DaysDelay, EachWaitingThreadCountsFromItsOwnStart)
{
    const xScript::eAtom* code = Code("2");
    threads.Run(code, nullptr);
    NewDays(1);
    threads.Run(code, nullptr);
    NewDays(1);
    scene.Step(40);
    EXPECT_EQ(After(), 1);
    NewDays(1);
    scene.Step(40);
    EXPECT_EQ(After(), 2);
}

TEST_F(DaysDelay, ZeroWarnsAndYieldsOnceANegativeNumberGoesOnAtOnce)
{
    threads.Run(Code("0"), nullptr);
    EXPECT_EQ(console.Lines(), strings{"sc_delay_days: zero time\n"});
    // The thread has yielded, so its line comes only with the next step.
    EXPECT_EQ(After(), 0);
    scene.Step(40);
    EXPECT_EQ(After(), 1);
    console.Clear();
    threads.Run(Code("-1"), nullptr);
    // No step is made here: the line is written within the run itself. It is also the only line,
    // so a negative number gives no warning.
    EXPECT_EQ(After(), 1);
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_TRUE(threads.Running().empty());
}

// The application's player over a recording front, its four channels made.
class MusicRun : public testing::Test {
protected:
    MusicRun()
    {
        music.Init(nullptr);
        // Drops the calls recorded during setup, so a test sees only those its own keyword makes.
        music.ForgetCalls();
    }
    // The player belongs to the application and outlives the fixture. It is set up anew here while
    // the front still exists, since members are destroyed only after this body.
    ~MusicRun() override
    {
        front.channels.clear();
        music.Init(nullptr);
        music.ForgetCalls();
    }
    // The channel is not checked for null, so the name must be that of an existing one. Positions
    // are kept, which the tests use to tell the slots apart.
    Strings Songs(const char* channel) const
    {
        Strings songs;
        for (const eTag& song : music.FindChannel(eTag(channel))->songs)
            songs.push_back(song.str());
        return songs;
    }

    gameSound::RecordingMusicFront front;
    ReportRecorder reports;
    Game::Sound::VhMusic& music = *Game::Application::Instance().GetMusic();
};

// "/Music/Battle.ogg" becomes "/music/battle", in the first slot of the main channel; 2 arrives as
// the fade in and 3 as the fade out.
TEST_F(MusicRun, TheActionTrackPlaysWithItsFadesUnderItsNameWithoutExtension)
{
    RunKeywords("{sc_play_action_music \"/Music/Battle.ogg\" 2 3 \"\"}");
    EXPECT_EQ(music.Calls(), strings{"PlayMainTrack /music/battle"});
    const Game::Sound::MusicChannel& main = *music.FindChannel(eTag("main_music"));
    EXPECT_EQ(main.songs[0], eTag("/music/battle"));
    EXPECT_EQ(main.fadein, 2.0f);
    EXPECT_EQ(main.fadeout, 3.0f);
}

// Seven names keep a to f and leave one over, nine leave three, yet either way there is a single
// report.
TEST_F(MusicRun, TheFallbackPlaysTheNamedTracksAndPastSixReportsTheRest)
{
    const struct {
        const char* tracks;
        Strings songs;  // after the single track
        size_t reports;
    } cases[] = {
        {"a  b ", {"a", "b"}, 0},
        {"a b c d e f g", {"a", "b", "c", "d", "e", "f"}, 1},
        {"a b c d e f g h i.mp3", {"a", "b", "c", "d", "e", "f"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tracks);
        // Cleared for each case, so the counts do not add up; the last case's report remains for
        // the check after the loop.
        reports.lines.clear();
        music.ForgetCalls();
        RunKeywords(std::string("{sc_play_fallback_music \"") + c.tracks + "\" 1 4 \"calm\"}");
        EXPECT_EQ(music.Calls(), strings{"PlayMainPlaylist " + std::to_string(c.songs.size())});
        Strings songs = Songs("main_music");
        // The first slot is the single track's, so the playlist is compared from the second on.
        songs.erase(songs.begin());
        EXPECT_EQ(songs, c.songs);
        EXPECT_EQ(reports.lines.size(), c.reports);
        EXPECT_EQ(music.FindChannel(eTag("main_music"))->pausemax, 4.0f);
    }
    EXPECT_EQ(reports.lines.back(),
              "TriggersSystem/Commands/System/PlayMusic(0) : sc_play_fallback_music: more than 6 tracks, not played: g "
              "h i.mp3");
}

// The track lands in the second slot, as a playlist's first does, and its extension is dropped in
// upper case too.
TEST_F(MusicRun, TheAmbientIsTheAmbiencesOneTrack)
{
    RunKeywords("{sc_play_ambient_music \"/music/Forest.OGG\"}");
    EXPECT_EQ(music.Calls(), strings{"PlayAmbience /music/forest"});
    EXPECT_EQ(Songs("ambience")[1], "/music/forest");
}

}  // namespace
