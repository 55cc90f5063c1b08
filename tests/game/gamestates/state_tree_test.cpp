// The game-state tree: how events go down to the deepest active leaf and
// how containers switch children, the console lines of entering and
// leaving, the re-entrance guard, and the texts of the tree's errors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "game/gamestates/gamestates_state_errors.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "state_tree_probes.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using namespace StateProbes;
using Lines = strings;

// Transitions are matched by these ids; the "ev..." strings given beside them are labels for
// messages.
constexpr uint32_t kStart = 0x7E570001;
constexpr uint32_t kGo = 0x7E570002;
constexpr uint32_t kPlay = 0x7E570003;
constexpr uint32_t kPause = 0x7E570004;
constexpr uint32_t kResume = 0x7E570005;
constexpr uint32_t kQuit = 0x7E570006;
constexpr uint32_t kFrame = 0x7E570007;
constexpr uint32_t kBack = 0x7E570008;

// "."                      entry --evStart--> Intro --evGo--> Session --evBack--> Intro
//   Session (".\Root")     entry --evGo--> Menu --evPlay--> Level
//     Level                entry --evPlay--> Play <--evPause/evResume--> Pause, Play --evQuit--> exit
// Play handles evFrame, for which Level also has a transition.
class StateTreeTest : public testing::Test {
protected:
    // Each child takes its name from its parent's full name, so parents are created first. The
    // initialisers run in the order the members are declared, not in the order written here.
    StateTreeTest()
        : root(new Root(".")),
          intro(new Intro(GameStates::GetStateFullName(*root))),
          session(new Session(GameStates::GetStateFullName(*root))),
          menu(new Menu(GameStates::GetStateFullName(*session))),
          level(new Level(GameStates::GetStateFullName(*session))),
          play(new Play(GameStates::GetStateFullName(*level), {kFrame})),
          pause(new Pause(GameStates::GetStateFullName(*level)))
    {
        // Children must be added before the transitions below, because RegisterTransition refuses
        // a source or destination that is not yet a child.
        root->AddState(intro);
        root->AddState(session);
        session->AddState(menu);
        session->AddState(level);
        level->AddState(play);
        level->AddState(pause);
        // A null source stands for the entry point and a null destination, as for evQuit, for the
        // exit point.
        level->RegisterTransition(nullptr, kPlay, "evPlay", play);
        level->RegisterTransition(play, kPause, "evPause", pause);
        level->RegisterTransition(pause, kResume, "evResume", play);
        level->RegisterTransition(play, kQuit, "evQuit", nullptr);
        level->RegisterTransition(play, kFrame, "evFrame", pause);
        session->RegisterTransition(nullptr, kGo, "evGo", menu);
        session->RegisterTransition(menu, kPlay, "evPlay", level);
        root->RegisterTransition(nullptr, kStart, "evStart", intro);
        root->RegisterTransition(intro, kGo, "evGo", session);
        root->RegisterTransition(session, kBack, "evBack", intro);
    }
    ~StateTreeTest() override
    {
        // Before Start the fixture still owns the root and with it the whole tree; afterwards the
        // manager deletes it, and a second delete here would free it twice.
        if (!started)
            delete root;
    }

    // The manager takes the tree.
    void Start()
    {
        manager = std::make_unique<GameStates::StateManager>();
        manager->Init(root);
        started = true;
    }
    // The root's answer to the event.
    bool Deliver(uint32_t id)
    {
        // Goes straight to the root and not through the router, so that a test can see the answer.
        eEvent event(id);
        return root->ReceiveEvent(event);
    }
    std::string Active() const
    {
        string name;
        return manager->GetActiveStateName(name);
    }
    // Start, evStart, evGo, evPlay: Play active.
    void ToPlay()
    {
        // The order of the three events is fixed by the tables: evStart enters Intro, evGo leads
        // through Session to Menu, and evPlay leads through Level to Play. The lines written on
        // the way are dropped, so a test sees only its own.
        Start();
        for (uint32_t id : {kStart, kGo, kPlay})
            Deliver(id);
        ASSERT_TRUE(play->IsActive());
        console.Clear();
    }

    // Plain pointers, since the tree owns the states once they are added. Keep root before
    // session, session before menu and level, and level before play and pause, or a name would be
    // built from a parent that does not exist yet.
    Root* root;
    Intro* intro;
    Session* session;
    Menu* menu;
    Level* level;
    Play* play;
    Pause* pause;
    std::unique_ptr<GameStates::StateManager> manager;
    bool started = false;
    xTest::eConsoleCapture console;
};

TEST_F(StateTreeTest, EnteringAContainerWritesTheOldLeafTheNewLeafThenTheContainerOutward)
{
    Start();
    // With no active child the root is itself the deepest active item.
    EXPECT_EQ(Active(), ".\\Root");
    EXPECT_TRUE(Deliver(kStart));
    EXPECT_EQ(console.Lines(), Lines({".\\Root\\Intro activated on \"\"\n"}));
    console.Clear();
    EXPECT_TRUE(Deliver(kGo));
    // Intro is left first. Session then looks up its own entry for the same evGo and enters Menu,
    // and writes its line only after the child has been entered.
    EXPECT_EQ(console.Lines(), Lines({".\\Root\\Intro deactivated\n", ".\\Root\\Session\\Menu activated on \"\"\n",
                                      "Game state container .\\Root\\Session activated on \n"}));
    console.Clear();
    EXPECT_TRUE(Deliver(kPlay));
    // One evPlay uses two tables: Session moves from Menu to Level, and Level's entry transition
    // for evPlay picks Play. Root keeps Session and writes nothing.
    EXPECT_EQ(console.Lines(),
              Lines({".\\Root\\Session\\Menu deactivated\n", ".\\Root\\Session\\Level\\Play activated on \"\"\n",
                     "Game state container .\\Root\\Session\\Level activated on \n"}));
    EXPECT_EQ(Active(), ".\\Root\\Session\\Level\\Play");
    EXPECT_FALSE(intro->IsActive());
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(play->IsActive());
}

TEST_F(StateTreeTest, AnEventTheActiveLeafHandlesTakesNoTransition)
{
    ToPlay();
    // Level has a transition from Play to Pause for this event, but the leaf is asked first and
    // its true ends the matter.
    EXPECT_TRUE(Deliver(kFrame));
    EXPECT_TRUE(play->IsActive());
    EXPECT_FALSE(pause->IsActive());
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(StateTreeTest, AnEventNobodyTakesChangesNothing)
{
    ToPlay();
    // evResume is registered only from Pause and evStart only from the root's entry point. With
    // Play and Session active neither source matches, so the event comes back unhandled.
    EXPECT_FALSE(Deliver(kResume));
    EXPECT_FALSE(Deliver(kStart));
    EXPECT_EQ(level->ActiveChild(), play);
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(StateTreeTest, AnInnerExitThatNoOuterContainerTakesLeavesTheOuterChildInPlace)
{
    ToPlay();
    ReportRecorder reports;
    // False does not mean that nothing happened. Level takes its exit, leaves Play and clears its
    // child, then the event is offered outward; neither Session nor Root has a transition for
    // evQuit, so both keep their child and the answer is false.
    EXPECT_FALSE(Deliver(kQuit));
    EXPECT_EQ(console.Lines(), Lines({".\\Root\\Session\\Level\\Play deactivated\n"}));
    EXPECT_FALSE(play->IsActive());
    EXPECT_EQ(level->ActiveChild(), nullptr);
    EXPECT_EQ(session->ActiveChild(), level);
    EXPECT_EQ(root->ActiveChild(), session);
    EXPECT_EQ(Active(), ".\\Root\\Session\\Level");
    EXPECT_TRUE(reports.lines.empty());
    // At rest inside the session, the level takes its entry transitions
    // itself, as the root does.
    EXPECT_TRUE(Deliver(kPlay));
    EXPECT_TRUE(play->IsActive());
}

TEST_F(StateTreeTest, AContainerLeftByItsParentKeepsItsChildAndIsReenteredFromIt)
{
    // Gives Session a way on from Level for evGo, which the re-entry below depends on; the next
    // test runs without it.
    session->RegisterTransition(level, kGo, "evGo", menu);
    ToPlay();
    EXPECT_TRUE(Deliver(kBack));
    // Root leaves Session only. Neither Level nor Play is told, so Play stays flagged active and
    // writes no line.
    EXPECT_EQ(console.Lines(), Lines({"Game state container .\\Root\\Session deactivated\n",
                                      ".\\Root\\Intro activated on \"\"\n"}));
    EXPECT_EQ(session->ActiveChild(), level);
    EXPECT_EQ(level->ActiveChild(), play);
    EXPECT_TRUE(play->IsActive());
    console.Clear();
    // The way back in starts from the kept child, not from the entry point.
    EXPECT_TRUE(Deliver(kGo));
    // Session starts from its kept child Level, follows the added transition to Menu, and leaves
    // Level on the way. Level in turn keeps Play, which is why no line for Play appears.
    EXPECT_EQ(console.Lines(),
              Lines({".\\Root\\Intro deactivated\n", "Game state container .\\Root\\Session\\Level deactivated\n",
                     ".\\Root\\Session\\Menu activated on \"\"\n", "Game state container .\\Root\\Session activated on \n"}));
    EXPECT_EQ(level->ActiveChild(), play);
    EXPECT_TRUE(play->IsActive());
}

TEST_F(StateTreeTest, AKeptChildWithoutAWayOnRefusesTheEntryEvenWithAnEntryTransition)
{
    ToPlay();
    // Leaves Session with Level as its kept child. Its table has evGo only from the entry point,
    // and that row does not count while a child is kept, so the next evGo finds no way in.
    Deliver(kBack);
    try {
        Deliver(kGo);
        ADD_FAILURE() << "entered";
    } catch (const GameStates::EInvalidEvent& error) {
        // The text is the same as for a container that has no entry at all, which the next test
        // provokes in Level.
        EXPECT_STREQ(error.what(), "Session::Activate; any transition <[ENTRY POINT] -> ?} doesnt exists in this "
                                   "GameState Container!; Event : ");
    }
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(play->IsActive());
}

TEST_F(StateTreeTest, AContainerWithoutAnEntryToAStateForTheEventCannotBeEntered)
{
    // An entry straight to the exit point is accepted, and leads nowhere.
    level->RegisterTransition(nullptr, kPause, "evPause", nullptr);
    // evResume has no entry row in Level; evPause has one, but it leads to the exit point and so
    // names no state to enter. Both end in the same exception.
    for (uint32_t id : {kResume, kPause}) {
        SCOPED_TRACE(id);
        eEvent event(id);
        try {
            // Called on the container directly, without Start, so the error comes from Level
            // itself and no outer container takes part.
            level->Activate(event);
            ADD_FAILURE() << "entered";
        } catch (const GameStates::EInvalidEvent& error) {
            EXPECT_STREQ(error.what(), "Level::Activate; any transition <[ENTRY POINT] -> ?} doesnt exists in this "
                                       "GameState Container!; Event : ");
        }
        // The refusal comes before any child is set, so the second pass starts from the same state
        // as the first.
        EXPECT_EQ(level->ActiveChild(), nullptr);
    }
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(StateTreeTest, AnEventThatSwitchesTheSwitchingContainerAgainIsFatal)
{
    Start();
    Deliver(kStart);
    // Sends evPlay from inside Menu's entry, while Session is still switching to it. Session
    // already counts Menu as its child, finds the transition from Menu to Level, and would have to
    // switch again within the first switch.
    menu->onActivate = [this](eEvent&) { Deliver(kPlay); };
    EXPECT_EQ(xTest::ErrorTextOf([this] { Deliver(kGo); }),
              "Cannot activate game state from OnActivate: activeState=.\\Root\\Session\\Menu, event=, "
              "t.to=.\\Root\\Session\\Level (\\GameState, 1)\n");
    // Nothing stays switching: the same event later goes through.
    menu->onActivate = nullptr;
    xTest::eThrowingHandlerGuard guard;
    // Going from Menu to Level works now, so the failed attempt left Menu as Session's child and
    // lifted the mark that the container is switching.
    EXPECT_TRUE(Deliver(kPlay));
    EXPECT_TRUE(play->IsActive());
}

TEST_F(StateTreeTest, AnEventALeafSendsWhileEnteredIsFineWhenNoSwitchingContainerTakesIt)
{
    Start();
    Deliver(kStart);
    bool handled = false;
    // Level is still switching to Play when this is sent, yet Play handles evFrame itself. Level
    // therefore never consults its own evFrame transition, and the guard against a nested switch
    // is not reached.
    play->onActivate = [&](eEvent&) { handled = Deliver(kFrame); };
    xTest::eThrowingHandlerGuard guard;
    Deliver(kGo);
    Deliver(kPlay);
    EXPECT_TRUE(handled);
}

TEST_F(StateTreeTest, AStateThatThrowsWhenEnteredLeavesNoContainerSwitching)
{
    ToPlay();
    pause->onActivate = [](eEvent&) { throw std::runtime_error("no pause"); };
    // The exception passes through every container on its way out to the caller.
    EXPECT_THROW(Deliver(kPause), std::runtime_error);
    // The child is set before it is entered, and a throw does not put the old one back.
    EXPECT_EQ(level->ActiveChild(), pause);
    pause->onActivate = nullptr;
    xTest::eThrowingHandlerGuard guard;
    // Resuming leaves Pause, which is fatal for an inactive leaf. That it works shows that Pause
    // was flagged active before its hook threw.
    EXPECT_TRUE(Deliver(kResume));
    EXPECT_TRUE(play->IsActive());
    EXPECT_FALSE(pause->IsActive());
}

TEST_F(StateTreeTest, ALeafThatRefusesTheEventRaisesInvalidEventAndStaysFlagged)
{
    ToPlay();
    // The probe's hook now returns false after the base hook has run, and Activate turns that
    // answer into the exception.
    pause->accept = false;
    try {
        Deliver(kPause);
        ADD_FAILURE() << "entered";
    } catch (const GameStates::EInvalidEvent& error) {
        EXPECT_STREQ(error.what(), "Pause::Activate; event is NOT PROCESSED in Pause::OnActivate!; Event : ");
    }
    // Nothing is rolled back: Play has been left already, and Pause remains both flagged and the
    // current child.
    EXPECT_TRUE(pause->IsActive());
    EXPECT_EQ(level->ActiveChild(), pause);
}

TEST_F(StateTreeTest, EnteringAnActiveLeafOrLeavingAnInactiveOneIsFatal)
{
    ToPlay();
    eEvent event(kPlay);
    // The leaf guards its own flag, so calling it directly, past its container, is caught in
    // either direction.
    EXPECT_EQ(xTest::ErrorTextOf([&] { play->Activate(event); }),
              "Play::OnActivate() was called on active state. (\\GameState, 1)\n");
    EXPECT_EQ(xTest::ErrorTextOf([&] { pause->Deactivate(); }),
              "Pause::OnDeactivate() was called on inactive state. (\\GameState, 1)\n");
}

TEST_F(StateTreeTest, ABadTransitionIsRefusedWithItsDescription)
{
    // A null from or to means the entry or exit point, and appears in the message as [ENTRY POINT]
    // or [EXIT POINT].
    struct Row {
        GameStates::IStateTreeItem* from;
        uint32_t id;
        const char* name;
        GameStates::IStateTreeItem* to;
        const char* what;
    };
    // The rows follow the checks: same state on both ends, unknown source, unknown destination,
    // duplicate. The "evOther" row is a duplicate of the entry to Menu because only the id and the
    // two ends are compared, not the label. The last row has the same source and id but fails on
    // its destination.
    const Row rows[] = {
        {menu, kGo, "evGo", menu, "['Menu' --> 'Menu' with 'evGo']: state cannot transite to himself!"},
        // The first check wins: Intro is no child of Session either.
        {intro, kGo, "evGo", intro, "['Intro' --> 'Intro' with 'evGo']: state cannot transite to himself!"},
        {intro, kGo, "evGo", menu, "['Intro' --> 'Menu' with 'evGo']: source state is not registered!"},
        {menu, kGo, "evGo", intro, "['Menu' --> 'Intro' with 'evGo']: destination state is not registered!"},
        {nullptr, kGo, "evOther", menu, "['[ENTRY POINT]' --> 'Menu' with 'evOther']: transtion already registered!"},
        {nullptr, kGo, "evGo", intro, "['[ENTRY POINT]' --> 'Intro' with 'evGo']: destination state is not registered!"},
    };
    for (const Row& row : rows) {
        try {
            session->RegisterTransition(row.from, row.id, row.name, row.to);
            ADD_FAILURE() << row.what;
        } catch (const GameStates::EInvalidTransition& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Session::RegisterTransition; transition ") + row.what);
        }
    }
    try {
        // The fixture has registered this exit already; a null destination counts as an equal end
        // like any state.
        level->RegisterTransition(play, kQuit, "evQuit", nullptr);
        ADD_FAILURE() << "registered twice";
    } catch (const GameStates::EInvalidTransition& error) {
        EXPECT_STREQ(error.what(), "Level::RegisterTransition; transition ['Play' --> '[EXIT POINT]' with 'evQuit']: "
                                   "transtion already registered!");
    }
    // Still the two transitions from the fixture, so no refused row was stored.
    EXPECT_EQ(session->Transitions().size(), 2u);
}

TEST_F(StateTreeTest, AnotherDestinationForTheSameSourceAndEventIsKeptButNeverTaken)
{
    // A duplicate needs the same source, id and destination. This one differs in its destination,
    // so it joins the five rows of the fixture as the sixth.
    level->RegisterTransition(play, kPause, "evPause", nullptr);
    EXPECT_EQ(level->Transitions().size(), 6u);
    ToPlay();
    EXPECT_TRUE(Deliver(kPause));
    // The earlier row for Play and evPause wins, and it leads to Pause.
    EXPECT_EQ(level->ActiveChild(), pause);
}

TEST_F(StateTreeTest, AChildAddedTwiceIsKeptAndDeletedOnce)
{
    int destroyed = 0;
    // The probe's destructor writes through this pointer to a local variable, so the manager has
    // to be reset inside the test body, while the variable still exists.
    intro->destroyed = &destroyed;
    root->AddState(intro);
    root->AddState(nullptr);
    // Intro and Session: neither the repeated child nor the null one adds an entry.
    EXPECT_EQ(root->Children().size(), 2u);
    Start();
    manager.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(StateTreeTest, InitRunsDownTheTreeAndChildrenSubscribeBeforeTheirContainer)
{
    std::vector<const GameStates::IStateTreeItem*> inits;
    for (Probe* leaf : std::initializer_list<Probe*>{intro, menu, play, pause})
        leaf->inits = &inits;
    struct Recorder : GameStates::EventSubscription {
        void Subscribe(uint32_t id) override { ids.push_back(id); }
        std::vector<uint32_t> ids;
    } recorder;
    // Asked directly and before Start, so the ids arrive at the recorder in the order the tree
    // gives them.
    root->SubscribeEvents(recorder);
    // Play's own evFrame comes first, then Level's five transitions, Session's two and Root's
    // three, eleven in all. Repeats are passed on as they are: evFrame comes once from Play and
    // once from Level.
    EXPECT_EQ(recorder.ids, (std::vector<uint32_t>{kFrame, kPlay, kPause, kResume, kQuit, kFrame, kGo, kPlay, kStart,
                                                    kGo, kBack}));
    Start();
    // Depth first, with the children in the order they were added.
    EXPECT_EQ(inits, (std::vector<const GameStates::IStateTreeItem*>{intro, menu, play, pause}));
}

TEST_F(StateTreeTest, TheManagerHearsTheTreesEventsThroughTheRouterUntilItIsGone)
{
    EXPECT_EQ(manager, nullptr);
    Start();
    // Unlike Deliver this goes through the router, so it arrives only because the manager has
    // subscribed the tree's ids.
    eEvent(kStart).Send();
    EXPECT_TRUE(intro->IsActive());
    for (uint32_t id : {kGo, kPlay})
        eEvent(id).Send();
    EXPECT_TRUE(play->IsActive());
    eEvent(kFrame).Send();
    EXPECT_TRUE(play->IsActive());
    // Deletes the tree as well, so the state pointers must not be used after this; the console is
    // what is left to check.
    manager.reset();
    console.Clear();
    eEvent(kStart).Send();
    EXPECT_TRUE(console.Lines().empty());
}

TEST(StateManagerTest, WithoutATreeTheManagerNamesNoStateAndAnEventIsFatal)
{
    GameStates::StateManager manager;
    // Filled beforehand, so that an empty answer shows the call's own result and not an untouched
    // string.
    string name = "x";
    EXPECT_EQ(manager.GetActiveStateName(name), "");
    eEvent event(kStart);
    EXPECT_EQ(xTest::ErrorTextOf([&] { manager.HandleEvent(event); }),
              "GameStateManger has no main state at all. (\\GameStateManager, 1)\n");
}

TEST(StateManagerTest, ANullTreeFailsTheAssertionAndChangesNothing)
{
    // The headless box answers Cancel: the assertion goes on.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    GameStates::StateManager manager;
    manager.Init(nullptr);
    std::string logged;
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("Assert failed, main_game_state != NULL, "), std::string::npos) << logged;
    eEvent event(kStart);
    // Init went on past the failed assertion but took no tree, so the manager behaves as if Init
    // had never been called.
    EXPECT_EQ(xTest::ErrorTextOf([&] { manager.HandleEvent(event); }),
              "GameStateManger has no main state at all. (\\GameStateManager, 1)\n");
}

TEST(StateManagerDeathTest, AnEventWhileTheTreeIsDeletedStopsTheProgram)
{
    // Runs the statement in a freshly started copy of the test program rather than in a bare fork,
    // which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The manager is destroyed at the end of the inner block and deletes the tree. Intro's
    // destructor then sends evFrame, an id Intro itself subscribed, so the event reaches the
    // manager in the middle of its destructor. If the program did not exit there with code 1 and
    // this message, the check would fail.
    EXPECT_EXIT(
        {
            GameStates::StateManager manager;
            auto* root = new Root(".");
            auto* intro = new Intro(GameStates::GetStateFullName(*root), {kFrame});
            intro->onDestroy = [] { eEvent(kFrame).Send(); };
            root->AddState(intro);
            manager.Init(root);
        },
        testing::ExitedWithCode(1), "GameStateManager has recvieved event eEventData during destructor call\\.");
}

}  // namespace
