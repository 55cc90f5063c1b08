// "Show Advisor" and "Message box" as their keywords run in the quest
// threads: what each posts to the game's message queue, for whom, and how
// long the thread waits on it; a cut scene or a fade holding the message
// box back; two threads on one keyword; a multiplayer game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/css/css_manager.h"
#include "game/css/css_screen_fader.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/triggerssystem/commands/commands_message_atoms.h"
#include "game/world/world_player_manager.h"
#include "scene/scene/scene_events.h"
#include "script/stack.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Ui::StdMessagesQueue;
using Strings = std::vector<std::string>;

// The north and its current player; scripts run as quest threads, each
// writing "after" once past its keyword.
class MessageRun : public testing::Test {
protected:
    MessageRun()
    {
        messages.ClearAll();
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
        Game::PlayerManager& players = *Game::PlayerManager::Get();
        players.SetCurrentPlayer(players.CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north"))));
    }
    ~MessageRun() override
    {
        // The threads go before their code.
        threads.StopAll();
        Game::Multiplayer::SetInitialized(false);
        messages.ClearAll();
    }
    // The keyword's code, kept while the test runs.
    const xScript::eAtom* Code(const std::string& keyword)
    {
        codes.push_back(threads.Compile("{block " + keyword + " {con \"after\"}}"));
        return codes.back().get();
    }
    void Run(const xScript::eAtom* code) { threads.Run(code, nullptr); }
    int After() const
    {
        int count = 0;
        for (const string& line : console.Lines())
            count += line.rfind("after", 0) == 0;
        return count;
    }
    // What the queue holds: the titles, texts and media.
    Strings Queued() const
    {
        Strings queued;
        for (const StdMessagesQueue::Message& m : messages.Messages())
            queued.push_back(m.title + "|" + m.text + "|" + m.media.name + (m.media.isVideo ? " video" : "") + "|" +
                             m.closeAction);
        return queued;
    }
    // The keyword's atom, found the first time in the frames of a thread
    // waiting in it.
    const Game::TriggerSystem::MessageAtom& Atom()
    {
        for (const auto& thread : threads.Threads())
            for (const xScript::eStack::eFrame& frame : thread.stack->Frames())
                if (!atom)
                    atom = dynamic_cast<const Game::TriggerSystem::MessageAtom*>(frame.atom);
        EXPECT_NE(atom, nullptr);
        return *atom;
    }

    ExtenderScene scene;
    xTest::eConsoleCapture console;
    StdMessagesQueue& messages = StdMessagesQueue::Instance();
    Game::QuestThreads& threads = *Game::QuestThreads::Get();
    std::vector<std::unique_ptr<xScript::eAtom>> codes;
    const Game::TriggerSystem::MessageAtom* atom = nullptr;
};

TEST_F(MessageRun, TheAdvisorWithPauseWaitsUntilItsMessageIsClosed)
{
    const xScript::eAtom* code = Code("{show_advisor  \"#t\" \"#m\" \"IMG_TAXER\" \"north\" 1}");
    Run(code);
    EXPECT_EQ(Queued(), Strings{"#t|#m|IMG_TAXER|"});
    EXPECT_EQ(After(), 0);
    scene.Step(40);
    EXPECT_EQ(After(), 0);
    EXPECT_TRUE(Atom().Memory().waiting);
    messages.CloseCurrent();
    EXPECT_TRUE(Atom().Memory().closed);
    scene.Step(40);
    EXPECT_EQ(After(), 1);
    EXPECT_FALSE(Atom().Memory().closed);
    EXPECT_TRUE(threads.Running().empty());
}

TEST_F(MessageRun, TheAdvisorForAnotherKingdomShowsNothingAndHoldsNothing)
{
    Run(Code("{show_advisor  \"#t\" \"#m\" \"\" \"South\" 1}"));
    EXPECT_EQ(Queued(), Strings{});
    EXPECT_EQ(After(), 1);
    // A text that names no kingdom (the list's blank) shows it to all.
    Run(Code("{show_advisor  \"#t\" \"#m\" \"\" \" \" 0}"));
    EXPECT_EQ(Queued(), Strings{"#t|#m||"});
    EXPECT_EQ(After(), 2);
}

TEST_F(MessageRun, AnAdvisorWithoutPauseGoesOnAndItsCloseLetsTheNextRunThroughAtOnce)
{
    const xScript::eAtom* code = Code("{show_advisor  \"#t\" \"#m\" \"\" \"\" 0}");
    Run(code);
    EXPECT_EQ(After(), 1);
    messages.CloseCurrent();
    // Closed, the keyword finishes once without posting.
    Run(code);
    EXPECT_EQ(After(), 2);
    EXPECT_EQ(Queued(), Strings{});
    Run(code);
    EXPECT_EQ(Queued(), Strings{"#t|#m||"});
}

TEST_F(MessageRun, TheMessageBoxShowsThePictureElseTheVideo)
{
    const struct {
        const char* keyword;
        const char* queued;
    } cases[] = {
        {"{Message_Box  \"#t\" \"#m\" \"PIC\" \"\" \"intro\"}", "#t|#m|PIC|CloseVhMsgBox"},
        {"{Message_Box  \"#t\" \"#m\" \"\" \"\" \"Intro\"}", "#t|#m|/video/window_video/intro video|CloseVhMsgBox"},
        {"{Message_Box  \"#t\" \"#m\" \"\" \"\" \"\"}", "#t|#m|/video/window_video/ video|CloseVhMsgBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        Run(Code(c.keyword));
        EXPECT_EQ(Queued(), Strings{c.queued});
        EXPECT_EQ(After(), 0);
        messages.CloseCurrent();
        scene.Step(40);
        EXPECT_EQ(After(), 1);
        console.Clear();
    }
    EXPECT_TRUE(threads.Running().empty());
}

TEST_F(MessageRun, TheMessageBoxWaitsForTheCutSceneAndItsFade)
{
    Game::CSSManager& css = *Game::CSSManager::SE_Find();
    css.Start();
    const xScript::eAtom* code = Code("{Message_Box  \"#t\" \"#m\" \"PIC\" \"\" \"\"}");
    Run(code);
    scene.Step(40);
    EXPECT_EQ(Queued(), Strings{});
    css.Finish();
    ASSERT_TRUE(Game::ScreenFader::SE_Find()->IsFading());
    scene.Step(40);
    EXPECT_EQ(Queued(), Strings{});
    // The fader steps with the application's quants.
    for (int i = 0; i < 100 && Game::ScreenFader::SE_Find()->IsFading(); ++i) {
        eEvent(xScene::EVENT_BEFORE_QUANT).Send();
        scene.Step(40);
    }
    ASSERT_FALSE(Game::ScreenFader::SE_Find()->IsFading());
    scene.Step(40);
    EXPECT_EQ(Queued(), Strings{"#t|#m|PIC|CloseVhMsgBox"});
    EXPECT_EQ(After(), 0);
    messages.CloseCurrent();
    scene.Step(40);
    EXPECT_EQ(After(), 1);
}

TEST_F(MessageRun, TwoThreadsOnOneKeywordShareItsMessage)
{
    const xScript::eAtom* code = Code("{Message_Box  \"#t\" \"#m\" \"PIC\" \"\" \"\"}");
    Run(code);
    Run(code);
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(threads.Running().size(), 2u);
    messages.CloseCurrent();
    // The first to run again finishes; the next finds the keyword idle
    // and posts anew.
    scene.Step(40);
    EXPECT_EQ(After(), 1);
    EXPECT_EQ(Queued().size(), 1u);
    messages.CloseCurrent();
    scene.Step(40);
    EXPECT_EQ(After(), 2);
    EXPECT_TRUE(threads.Running().empty());
}

TEST_F(MessageRun, InAMultiplayerGameTheMessageBoxPostsOnceAndGoesOn)
{
    Game::Multiplayer::SetInitialized(true);
    // Not even a cut scene holds it.
    Game::CSSManager::SE_Find()->Start();
    const xScript::eAtom* code = Code("{Message_Box  \"#t\" \"#m\" \"PIC\" \"\" \"\"}");
    Run(code);
    EXPECT_EQ(After(), 1);
    Run(code);
    EXPECT_EQ(After(), 2);
    EXPECT_EQ(Queued().size(), 1u) << "nothing new while it waits";
    messages.CloseCurrent();
    Run(code);
    Run(code);
    EXPECT_EQ(After(), 4);
    EXPECT_EQ(Queued().size(), 1u);
    Game::CSSManager::SE_Find()->Finish();
}

TEST_F(MessageRun, AnotherIdClosesNothingAndASavedKeywordKeepsNoId)
{
    const xScript::eAtom* code = Code("{Message_Box  \"#t\" \"#m\" \"PIC\" \"\" \"\"}");
    Run(code);
    int32_t other = Atom().Memory().messageId + 1;
    eEventValue<int32_t> data(&other);
    eEvent(Game::Ui::EVENT_GAME_MESSAGE_CLOSED, &data).Send();
    EXPECT_TRUE(Atom().Memory().waiting);
    scene.Step(40);
    EXPECT_EQ(After(), 0);
    const std::string stored = xTest::Written([&](xIo::xSdl::eWriter& w) { threads.StoreTo(w, xScene::ESP_State); });
    EXPECT_NE(stored.find("-1"), std::string::npos) << stored;
}

}  // namespace
