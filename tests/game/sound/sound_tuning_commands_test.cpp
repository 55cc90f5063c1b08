// The console's sound tuning commands.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/sound_update_freq.h"
#include "base/console.h"
#include "game/sound/sound_groups.h"
#include "game/sound/sound_tuning_commands.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/support/console_capture.h"

namespace {

// Eval takes its arguments as a begin and an end pointer, so an empty vector stands for a command
// given without arguments.
void Evaluate(xScript::eAtom& command, std::vector<xRix::eValue>& arguments)
{
    command.Eval(nullptr, arguments.data(), arguments.data() + arguments.size(), nullptr, nullptr);
}

TEST(SoundTuningCommands, UpdatesPerSecondAreAtLeastOneAndTold)
{
    // The frequency is a global shared with other tests, so it is put back at the end.
    const int saved = xAudio::g_soundUpdateFreq;
    std::unique_ptr<xScript::eAtom> command(Game::Sound::MakeUpdatesPerSecCommand());
    struct Case {
        int given, kept;
    };
    // Values below 1 are raised to 1: both 0 and -4 are kept as 1, while 5 stays as it is.
    for (const Case& c : {Case{5, 5}, Case{0, 1}, Case{-4, 1}}) {
        // A new capture for each case holds the lines of that case alone.
        xTest::eConsoleCapture console;
        std::vector<xRix::eValue> arguments(1);
        xRix::Pack(c.given, &arguments[0]);
        Evaluate(*command, arguments);
        EXPECT_EQ(xAudio::g_soundUpdateFreq, c.kept) << c.given;
        // The value told is the one kept, not the one given: -4 prints "snd_updatesPerSec: 1".
        EXPECT_EQ(console.Lines(), strings{"snd_updatesPerSec: " + std::to_string(c.kept) + "\n"}) << c.given;
    }
    // Without a number nothing changes and nothing is told.
    xTest::eConsoleCapture console;
    std::vector<xRix::eValue> none;
    Evaluate(*command, none);
    // The last case left 1 behind, so 1 here means untouched.
    EXPECT_EQ(xAudio::g_soundUpdateFreq, 1);
    EXPECT_TRUE(console.Lines().empty());
    xAudio::g_soundUpdateFreq = saved;
}

TEST(SoundTuningCommands, TheTwoDimensionalCountIsKeptAndRegistered)
{
    Game::Sound::RegisterSound();
    for (const char* name : {"snd_updatesPerSec", "vhSound2DMaxCount"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(name), nullptr) << name;
    const int saved = Game::Sound::Sound2DMaxCount();
    std::unique_ptr<xScript::eAtom> command(Game::Sound::MakeSound2DMaxCountCommand());
    std::vector<xRix::eValue> arguments(1);
    xRix::Pack(7, &arguments[0]);
    Evaluate(*command, arguments);
    EXPECT_EQ(Game::Sound::Sound2DMaxCount(), 7);
    // The saved count goes back through the command itself.
    xRix::Pack(saved, &arguments[0]);
    Evaluate(*command, arguments);
}

}  // namespace
