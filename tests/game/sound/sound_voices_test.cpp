// The spoken notifications on the application's music player: the message
// voice with its minimum time, the cancel key, the log voices and the quiet
// time between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/music_info.h"
#include "base/event.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/sound/sound_vh_music.h"
#include "game/sound/sound_voices.h"
#include "loombase/quant.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "tests/game/support/recording_music_front.h"

namespace {

using Game::Sound::VhMusic;

// The player and the notifier belong to the application and outlive each test, so the constructor
// and the destructor both bring them back to a known state. A test posts a text, moves sound time
// on, reads the player's calls from the front's list, and reports the end of a voice itself
// through Ended.
class VoicesTest : public ::testing::Test {
protected:
    VoicesTest() : savedDelta_(eQuantImpl::delta)
    {
        eQuantImpl::delta = 0.05f;
        music.Init(nullptr);
        Reset();
    }
    ~VoicesTest() override
    {
        // The body runs before the members are destroyed, so the cancel inside Reset still finds
        // the front in place.
        Reset();
        front.channels.clear();
        music.Init(nullptr);
        music.ForgetCalls();
        eQuantImpl::delta = savedDelta_;
    }
    static void Reset()
    {
        Game::Sound::SetVoiceNotificationText(Game::Sound::kVoiceCancel, 0);
        Game::Sound::TheLogLogic().pending = eTag();
        Game::Sound::TheLogLogic().delay = Game::Sound::Fader{};
        Game::Sound::SetLogSoundDelay(3.0f);
        // Puts the last finished id back to 0, so a later Finished() of 0 means that no voice has
        // been reported since.
        Game::Ui::StdMessagesQueue::Instance().OnVoiceFinished(0);
    }
    // The handle the front gave the voice's play, or -1.
    int Played(const std::string& song) const
    {
        // The handle follows the arrow: "play /music/voice/#long 0.1 -> 3" gives 3. The first
        // matching call wins, so a song played twice would give its older handle.
        const std::string start = "play " + song + " 0.1 -> ";
        for (const std::string& call : front.calls)
            if (call.rfind(start, 0) == 0)
                return std::stoi(call.substr(start.size()));
        return -1;
    }
    void Ended(int handle)
    {
        const xAudio::xMusic::eFinished data(true, handle);
        eEvent(VhMusic::kMusicEndedEvent, &data).Send(&music);
    }
    static int Finished() { return Game::Ui::StdMessagesQueue::Instance().LastVoiceFinished(); }

    gameSound::RecordingMusicFront front;
    VhMusic& music = *Game::Application::Instance().GetMusic();
    Game::Sound::VoiceNotifier& notifier = Game::Sound::TheVoiceNotifier();

private:
    float savedDelta_;
};

TEST_F(VoicesTest, AMessageVoiceHoldsTheNotifierAtLeastFiveSecondsThenTellsTheQueue)
{
    Game::Sound::SetVoiceNotificationText("#Msg_Enemy", 7);
    VhMusic::AdvanceSoundTime(0.1f);
    const int handle = Played("/music/voice/#msg_enemy");
    ASSERT_NE(handle, -1);
    EXPECT_EQ(notifier.current, eTag("/music/voice/#msg_enemy"));
    // The voice is over after a second; the notifier waits out its time.
    VhMusic::AdvanceSoundTime(1.0f);
    Ended(handle);
    // 1.0 + 3.5 makes 4.5 seconds since the frame that started the voice, still short of five; the
    // 0.5 below reaches them.
    VhMusic::AdvanceSoundTime(3.5f);
    EXPECT_EQ(Finished(), 0);
    VhMusic::AdvanceSoundTime(0.5f);
    EXPECT_EQ(Finished(), 7);
    EXPECT_TRUE(notifier.current.empty());
}

TEST_F(VoicesTest, AVoiceThatPlaysOnHoldsTheNotifierUntilItEnds)
{
    Game::Sound::SetVoiceNotificationText("#long", 5);
    VhMusic::AdvanceSoundTime(6.0f);
    // Six seconds are past the minimum, yet the id is not reported until the end event has come
    // and one more frame has run.
    EXPECT_EQ(Finished(), 0);
    Ended(Played("/music/voice/#long"));
    VhMusic::AdvanceSoundTime(0.1f);
    EXPECT_EQ(Finished(), 5);
}

TEST_F(VoicesTest, TheCancelKeyStopsTheVoiceAtOnceAndAKeyAloneOnlyKeepsTheId)
{
    Game::Sound::SetVoiceNotificationText("#first", 3);
    VhMusic::AdvanceSoundTime(0.1f);
    ASSERT_NE(Played("/music/voice/#first"), -1);
    Game::Sound::SetVoiceNotificationText("#second", 4);
    Game::Sound::SetVoiceNotificationText("#_", -1);
    EXPECT_TRUE(notifier.current.empty());
    EXPECT_TRUE(notifier.pending.empty());
    EXPECT_EQ(Game::Sound::AdvisorMessageId(), -1);
    // No frame has run since the cancel, so the stop was sent from within the call itself.
    EXPECT_EQ(front.calls.back(), "stop /music/voice/#first.mp3 0.1");

    // None of these names a voice, so nothing is queued, but the id is stored all the same.
    for (const char* text : {"#", "", "plain"}) {
        Game::Sound::SetVoiceNotificationText(text, 9);
        EXPECT_TRUE(notifier.pending.empty()) << text;
        EXPECT_EQ(Game::Sound::AdvisorMessageId(), 9) << text;
    }
    const size_t calls = front.calls.size();
    VhMusic::AdvanceSoundTime(6.0f);
    EXPECT_EQ(front.calls.size(), calls);
    EXPECT_EQ(Finished(), 0);
}

TEST_F(VoicesTest, StopMusicEightCancelsThePendingVoiceToo)
{
    Game::Sound::SetVoiceNotificationText("#first", 3);
    VhMusic::AdvanceSoundTime(0.1f);
    Game::Sound::SetVoiceNotificationText("#second", 4);
    // Works like the cancel key with -1: the queued voice is cleared and the stored id becomes -1.
    VhMusic::StopMusic(VhMusic::kStopMessage);
    EXPECT_TRUE(notifier.pending.empty());
    EXPECT_EQ(Game::Sound::AdvisorMessageId(), -1);
    VhMusic::AdvanceSoundTime(1.0f);
    EXPECT_EQ(Played("/music/voice/#second"), -1);
}

TEST_F(VoicesTest, ALaterNotificationReplacesTheCurrentVoiceAndKeepsItsId)
{
    // Both before a frame: only the second plays.
    Game::Sound::SetVoiceNotificationText("#one", 1);
    Game::Sound::SetVoiceNotificationText("#two", 2);
    VhMusic::AdvanceSoundTime(0.1f);
    EXPECT_EQ(Played("/music/voice/#one"), -1);
    ASSERT_NE(Played("/music/voice/#two"), -1);
    // While it plays a third one takes over at the next frame, once the
    // second has faded out.
    Game::Sound::SetVoiceNotificationText("#three", 3);
    // One step of 0.2 seconds is enough for the 0.1 stop of the second voice and the start of the
    // third.
    VhMusic::AdvanceSoundTime(0.2f);
    const int handle = Played("/music/voice/#three");
    ASSERT_NE(handle, -1);
    EXPECT_NE(std::find(front.calls.begin(), front.calls.end(), "stop /music/voice/#two.mp3 0.1"), front.calls.end());
    Ended(handle);
    // The end came right after the start, so these five seconds are the third voice's minimum time
    // running out.
    VhMusic::AdvanceSoundTime(5.0f);
    EXPECT_EQ(Finished(), 3);
}

TEST_F(VoicesTest, AMessageVoiceWaitsForTheLogVoiceAndTheLogWaitsForTheMessage)
{
    Game::Sound::NotifyLogText("#Log_Built");
    VhMusic::AdvanceSoundTime(0.1f);
    const int log = Played("/music/voice/#log_built");
    ASSERT_NE(log, -1);
    // A second log voice while the first plays is dropped.
    Game::Sound::NotifyLogText("#log_other");
    EXPECT_TRUE(Game::Sound::TheLogLogic().pending.empty());

    Game::Sound::SetVoiceNotificationText("#msg", 4);
    VhMusic::AdvanceSoundTime(2.0f);
    EXPECT_EQ(Played("/music/voice/#msg"), -1);
    EXPECT_FALSE(notifier.pending.empty());
    Ended(log);
    // Only 2.25 seconds have passed since the log voice was asked for: its end lets the message
    // through, not the running out of the three second delay set by Reset.
    VhMusic::AdvanceSoundTime(0.15f);
    ASSERT_NE(Played("/music/voice/#msg"), -1);

    // A log voice asked for now waits for the message voice.
    VhMusic::AdvanceSoundTime(3.0f);
    Game::Sound::NotifyLogText("#log_later");
    VhMusic::AdvanceSoundTime(1.0f);
    EXPECT_EQ(Played("/music/voice/#log_later"), -1);
    Ended(Played("/music/voice/#msg"));
    // 3.0 + 1.0 + 1.5 makes 5.5 seconds for the message voice, past its minimum, so it is reported
    // and the waiting log voice starts within the same step.
    VhMusic::AdvanceSoundTime(1.5f);
    EXPECT_EQ(Finished(), 4);
    EXPECT_NE(Played("/music/voice/#log_later"), -1);
}

TEST_F(VoicesTest, ALogSoundDelayOfNothingKeepsEveryMessageVoiceWaiting)
{
    std::unique_ptr<xScript::eAtom> command(Game::Sound::MakeLogSoundDelayCommand());
    const auto run = [&](float seconds) {
        xRix::eValue argument;
        xRix::Pack(seconds, &argument);
        command->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
    };
    // A negative delay is stored as 0.
    run(-2.0f);
    EXPECT_EQ(Game::Sound::LogSoundDelay(), 0.0f);
    Game::Sound::SetVoiceNotificationText("#msg", 4);
    VhMusic::AdvanceSoundTime(1.0f);
    EXPECT_EQ(Played("/music/voice/#msg"), -1);
    run(1.5f);
    EXPECT_EQ(Game::Sound::LogSoundDelay(), 1.5f);
    // The text posted while the delay was 0 was kept, not dropped, and plays once the delay is
    // above 0 again.
    VhMusic::AdvanceSoundTime(0.1f);
    EXPECT_NE(Played("/music/voice/#msg"), -1);
}

}  // namespace
