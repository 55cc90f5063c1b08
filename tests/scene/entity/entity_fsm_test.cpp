// The state machine's walk: start and transit in one quant, threads that
// hold a phase, the breadth-first search, the bound on a quant's walk, the
// machine without a next state, the shared machine, dumps and sync.
#include <gtest/gtest.h>

#include "entity_fsm_machine.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene/scene_syncer.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity::xFsm;
using xTest::eMachine;

namespace {

// The states of a path in walking order, by name.
std::string Walk(const eFsm& fsm, const eFsm::ePath& path)
{
    std::string text;
    // A path is stored goal first, with the next state to enter at its back, so the index runs
    // down. Testing i before the decrement keeps the unsigned index from wrapping in the body, and
    // an empty path gives an empty text.
    for (size_t i = path.size(); i-- > 0;)
        text += (text.empty() ? "" : " ") + fsm.GetStateName(path[i]).str();
    return text;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(Fsm, ASpawnedMachineWalksThroughStatesWithoutThreadsInOneQuant)
{
    // The start is written "A" and the state "a": names match whatever their case.
    eMachine m("{start \"A\"} {state \"a\" {transit \"b\"}} {state \"b\" {tag \"move\"}}");
    EXPECT_EQ(m.fsm->CurrentState(), -1);
    EXPECT_EQ(m.fsm->Phase(), eSP_Outside);
    m.Spawn();
    EXPECT_TRUE(m.fsm->IsStarting());
    EXPECT_EQ(m.State(), "a");
    // Spawning only chooses the start state. It is entered by the next quant, which is why the
    // phase is still do_enter and nothing has been logged.
    EXPECT_EQ(m.fsm->Phase(), eSP_DoEnter);
    m.Quant();
    // Since a starts no thread, the same quant enters it, leaves it over its transit and enters b.
    // b has neither transit nor request, so the walk ends inside it.
    EXPECT_EQ(m.Log(), "+a -a +b");
    EXPECT_EQ(m.State(), "b");
    EXPECT_EQ(m.fsm->Phase(), eSP_Inside);
    EXPECT_FALSE(m.fsm->Running());
    EXPECT_FALSE(m.fsm->IsStarting());
    EXPECT_TRUE(m.fsm->IsTagged(xRequest::move));
    EXPECT_EQ(m.fsm->DumpPath(), "");
    EXPECT_EQ(m.fsm->DumpState(), "b[inside]");
    m.Quant(3);
    // Reading the log empties it, so this shows that three more quants did nothing once the
    // machine rests in b.
    EXPECT_EQ(m.Log(), "");
}

TEST(Fsm, AMachineWithoutStartStateStaysOutside)
{
    eMachine m("{state \"a\"}");
    m.Spawn();
    m.Quant();
    EXPECT_EQ(m.Log(), "");
    EXPECT_EQ(m.fsm->CurrentState(), -1);
    // Without a start there is no state to choose: the index stays -1 and the machine goes on
    // counting as starting, even after a quant.
    EXPECT_TRUE(m.fsm->IsStarting());
}

TEST(Fsm, ThreadsHoldTheEnteringAndExitingPhasesUntilTheyStop)
{
    eMachine m("{start \"a\"} {state \"a\" {transit \"b\"}} {state \"b\"}");
    // The hooks map a state's name to the thread started when that state is entered or left. The
    // test ends these threads by hand, so it decides when each phase may pass.
    m.fsm->onEnter["a"] = "wave";
    m.fsm->onExit["a"] = "bow";
    m.Spawn();
    m.Quant();
    EXPECT_EQ(m.Log(), "+a");
    EXPECT_EQ(m.fsm->Phase(), eSP_Entering);
    EXPECT_EQ(m.fsm->ThreadDump(), "wave");
    EXPECT_FALSE(m.fsm->IsStateFinished());
    // Time alone does not end the phase: however many quants pass, the transit to b waits for
    // "wave" to stop.
    m.Quant(2);
    EXPECT_EQ(m.fsm->Phase(), eSP_Entering);
    m.fsm->ThreadStop(eTag("wave"));
    m.Quant();
    // One quant finishes the entering and begins the exit, where "bow" holds the machine again. So
    // a is logged as left while b is not entered before the second stop.
    EXPECT_EQ(m.Log(), "-a");
    EXPECT_EQ(m.fsm->Phase(), eSP_Exiting);
    EXPECT_EQ(m.fsm->DumpState(), "a[exiting]");
    m.fsm->ThreadStop(eTag("bow"));
    m.Quant();
    EXPECT_EQ(m.Log(), "+b");
    EXPECT_EQ(m.fsm->DumpState(), "b[inside]");
}

// s leads to a and b, both to a state tagged goal; x is a longer way.
const char* const kFork =
    "{start \"s\"}"
    "{state \"s\" {to \"x\"} {to \"a\"} {to \"b\"}}"
    "{state \"x\" {to \"y\"}} {state \"y\" {to \"t3\"}} {state \"t3\" {tag \"goal\"}}"
    "{state \"a\" {to \"t1\"}} {state \"t1\" {tag \"goal\"}}"
    "{state \"b\" {to \"t2\"}} {state \"t2\" {tag \"goal\"} {tag \"far\"}}"
    "{state \"gate\" {condition \"jump\"} {from \"s\"} {to \"t4\"}} {state \"t4\" {tag \"goal\"} {tag \"high\"}}";

// The walk from s for "goal": gate's condition "jump" bars it, then b, a and x are queued in that
// order. b's successor t2 is the first goal met, giving "b t2". The way over x takes three steps,
// so it loses to both two-step ways. "high" sits on t4 alone, which lies behind the gate, so
// nothing is found.
TEST(Fsm, SearchFindsTheShortestPathTryingTransitionsLastToFirst)
{
    eMachine m(kFork);
    m.Spawn();
    m.Quant();
    ASSERT_EQ(m.State(), "s");
    const struct {
        const char* tag;
        bool found;
        const char* walk;
    } cases[] = {
        // gate, last of s's transitions, may be entered only for "jump":
        // of a and b the later listed is queued first.
        {"goal", true, "b t2"},
        {"far", true, "b t2"},
        {"high", false, ""},
        {"missing", false, ""},
        // The start itself is tested before any step.
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // The path starts with a junk index to prove that Search empties it even when it finds
        // nothing. Otherwise a caller could walk a stale path after a failed search.
        eFsm::ePath path{99};
        EXPECT_EQ(m.fsm->Search(path, m.fsm->CurrentState(), eTag(c.tag)), c.found) << c.tag;
        EXPECT_EQ(Walk(*m.fsm, path), c.walk) << c.tag;
    }
    eFsm::ePath path;
    // t1 carries the tag itself, so the search succeeds without a step. A true result with an
    // empty path means "already there", unlike false, which means no way exists.
    EXPECT_TRUE(m.fsm->Search(path, m.fsm->GetState(eTag("t1")), eTag("goal")));
    EXPECT_TRUE(path.empty());
}

TEST(Fsm, AStateWithConditionsIsEnteredOnlyForOneOfThem)
{
    // A condition is compared with the tag searched for, not with anything the machine is doing.
    // For "goal" the gate is shut and the path takes three steps over long. For "jump", a tag the
    // final state also has, the gate opens and two steps are enough.
    eMachine m("{start \"s\"} {state \"s\" {to \"gate\"} {to \"long\"}}"
               "{state \"gate\" {condition \"jump\"} {to \"goal\"}}"
               "{state \"long\" {to \"long2\"}} {state \"long2\" {to \"goal\"}}"
               "{state \"goal\" {tag \"goal\"} {tag \"jump\"}}");
    m.Spawn();
    m.Quant();
    eFsm::ePath path;
    ASSERT_TRUE(m.fsm->Search(path, m.fsm->CurrentState(), eTag("goal")));
    EXPECT_EQ(Walk(*m.fsm, path), "long long2 goal");
    ASSERT_TRUE(m.fsm->Search(path, m.fsm->CurrentState(), eTag("jump")));
    EXPECT_EQ(Walk(*m.fsm, path), "gate goal");
}

TEST(Fsm, ASubsetDisablesStatesForTheSearchUntilAnotherEnablesThemAgain)
{
    // Subsets switch states by tag. With "water" disabled, short drops out of the search and the
    // detour over long is what remains. "wet" builds on "dry": its own enabling entry comes after
    // the inherited disabling one and so wins.
    eMachine m("{start \"s\"} {state \"s\" {to \"short\"} {to \"long\"}}"
               "{state \"short\" {tag \"water\"} {to \"goal\"}}"
               "{state \"long\" {to \"long2\"}} {state \"long2\" {to \"goal\"}}"
               "{state \"goal\" {tag \"goal\"}}"
               "{subset \"dry\" {disable \"water\"}}"
               "{subset \"wet\" from \"dry\" {enable \"water\"}}");
    m.Spawn();
    m.Quant();
    eFsm::ePath path;
    ASSERT_TRUE(m.fsm->Search(path, m.fsm->CurrentState(), eTag("goal")));
    EXPECT_EQ(Walk(*m.fsm, path), "short goal");
    EXPECT_TRUE(m.fsm->SwitchSubset(eTag("dry")));
    EXPECT_EQ(m.fsm->Subset(), eTag("dry"));
    EXPECT_FALSE(m.fsm->IsEnabled(eTag("water")));
    EXPECT_TRUE(m.fsm->IsEnabled(eTag("goal")));
    ASSERT_TRUE(m.fsm->Search(path, m.fsm->CurrentState(), eTag("goal")));
    EXPECT_EQ(Walk(*m.fsm, path), "long long2 goal");
    // short is the only state tagged "water", and a disabled state is no valid goal either, so
    // this fails although s leads straight to it.
    EXPECT_FALSE(m.fsm->Search(path, m.fsm->CurrentState(), eTag("water")));
    // The last fitting entry decides.
    EXPECT_TRUE(m.fsm->SwitchSubset(eTag("wet")));
    EXPECT_TRUE(m.fsm->IsEnabled(eTag("water")));
    ASSERT_TRUE(m.fsm->Search(path, m.fsm->CurrentState(), eTag("goal")));
    EXPECT_EQ(Walk(*m.fsm, path), "short goal");
    {
        xTest::eConsoleCapture capture;
        EXPECT_FALSE(m.fsm->SwitchSubset(eTag("snow")));
        EXPECT_NE(capture.Text().find("subset `snow` not found"), std::string::npos) << capture.Text();
    }
    // An unknown name is reported and refused, and the subset chosen before stays in force.
    EXPECT_EQ(m.fsm->Subset(), eTag("wet"));
}

TEST(Fsm, ConnectedFollowsTransitionsWhateverIsEnabled)
{
    eMachine m("{state \"a\" {to \"b\"}} {state \"b\" {condition \"x\"} {to \"c\"}} {state \"c\"}"
               "{subset \"none\" {disable \"\"}}");
    // Connected asks neither for b's condition nor for the current subset, it just follows
    // transitions in their direction. So a reaches c over b, while c, which has no transitions,
    // reaches nothing but itself.
    m.fsm->SwitchSubset(eTag("none"));
    const int a = m.fsm->GetState(eTag("a")), c = m.fsm->GetState(eTag("c"));
    EXPECT_TRUE(m.fsm->Connected(a, c));
    EXPECT_FALSE(m.fsm->Connected(c, a));
    EXPECT_TRUE(m.fsm->Connected(a, a));
}

TEST(Fsm, ATransitCycleEntersEachStateOnceAQuantAndIsReportedOnce)
{
    eMachine m("{start \"a\"} {state \"a\" {transit \"b\"}} {state \"b\" {transit \"c\"}} {state \"c\" {transit \"a\"}}");
    xTest::eConsoleCapture capture;
    m.Spawn();
    m.Quant();
    // The walk stops when it comes to a for the second time in one quant. a is already the current
    // state by then, but it waits in do_enter, so the next quant starts with "+a" and logs the
    // same six steps. Without this bound the quant would not end.
    EXPECT_EQ(m.Log(), "+a -a +b -b +c -c");
    EXPECT_EQ(m.State(), "a");
    EXPECT_EQ(m.fsm->Phase(), eSP_DoEnter);
    m.Quant();
    EXPECT_EQ(m.Log(), "+a -a +b -b +c -c");
    m.Quant(3);
    // Five quants have run into the bound by now, yet the console holds a single report.
    EXPECT_EQ(Count(capture.Text(), "state `a` entered twice in one quant"), 1u) << capture.Text();
}

TEST(Fsm, WithoutANextStateTheMachineReportsItAndEntersItsStateAgainNextQuant)
{
    xTest::eThrowingHandlerGuard guard;
    // Leaving x takes the planned goal away: nothing is left to enter.
    eMachine m("{start \"s\"} {state \"s\" {to \"x\"}} {state \"x\" {to \"goal\"}} {state \"goal\" {tag \"goal\"}}"
               "{request \"goal\"}");
    // The hook takes the planned path away while x is being left. x has no transit to fall back
    // on, so the machine then has nowhere to go.
    m.fsm->takeNextOnExit = "x";
    m.Spawn();
    m.Quant();
    // Reading the log here drops "+s", so the next check sees just the steps after the request.
    m.Log();
    m.fsm->Request(eRT_State, eTag("goal"));
    const std::string error = xTest::ErrorTextOf([&] { m.Quant(); });
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest of the message is left unchecked.
    EXPECT_EQ(error.rfind("next state not found (entity_fsm, ", 0), 0u) << error;
    EXPECT_EQ(m.Log(), "-s +x -x");
    // After the error the machine still has a valid state: it falls back to entering x, instead of
    // staying half way out of it.
    EXPECT_EQ(m.State(), "x");
    EXPECT_EQ(m.fsm->Phase(), eSP_DoEnter);
    // Inside x again, the waiting request plans its way anew.
    m.Quant();
    // x is entered once more, the request finds the single step to goal, and this time the path
    // survives leaving x.
    EXPECT_EQ(m.Log(), "+x -x +goal");
    EXPECT_EQ(m.fsm->Phase(), eSP_Inside);
    EXPECT_EQ(m.fsm->RequestStatus(eTag("goal")), eRS_Active);
}

TEST(Fsm, GetNextStateTakesThePathFirstThenTheTransitThenReports)
{
    xTest::eThrowingHandlerGuard guard;
    eMachine m("{start \"a\"} {state \"a\" {transit \"b\"}} {state \"b\"}");
    m.Spawn();
    // Nothing has been requested, so no path is planned and a's transit gives the answer. In b
    // there is neither path nor transit, and the same call reports an error.
    EXPECT_EQ(m.fsm->GetNextState(), m.fsm->GetState(eTag("b")));
    m.Quant();
    const std::string error = xTest::ErrorTextOf([&] { m.fsm->GetNextState(); });
    EXPECT_EQ(error.rfind("next state not found (entity_fsm, ", 0), 0u) << error;
}

TEST(Fsm, APhaseStepInsideOrOutsideIsAnErrorAndChangesNothing)
{
    eMachine m("{start \"a\"} {state \"a\"}");
    // A phase step makes sense only while a state is being entered or left. The check runs once
    // outside and once inside. The final log holds just the "+a" of the ordinary quant, so the
    // failed steps left no trace.
    const auto phaseStep = [&] {
        const std::string error = xTest::ErrorTextOf([&] { m.fsm->PhaseQuant(); });
        EXPECT_EQ(error.rfind("wrong phase (entity_fsm, ", 0), 0u) << error;
    };
    phaseStep();
    EXPECT_EQ(m.fsm->Phase(), eSP_Outside);
    m.Spawn();
    m.Quant();
    phaseStep();
    EXPECT_EQ(m.fsm->Phase(), eSP_Inside);
    EXPECT_EQ(m.Log(), "+a");
}

TEST(Fsm, StartTagWalksTowardTheTagOrAnswersFalse)
{
    eMachine m("{start \"a\"} {state \"a\" {to \"b\"}} {state \"b\" {to \"c\"}} {state \"c\" {tag \"c\"}}");
    // Before spawning there is no current state to search from, so the answer is false even for a
    // tag that exists.
    EXPECT_FALSE(m.fsm->StartTag(eTag("c")));
    m.Spawn();
    m.Quant();
    EXPECT_FALSE(m.fsm->StartTag(eTag("nowhere")));
    EXPECT_EQ(m.fsm->Phase(), eSP_Inside);
    EXPECT_TRUE(m.fsm->StartTag(eTag("c")));
    // StartTag takes the first step at once: a is left, b waits to be entered and the path keeps
    // the remaining c. The quant then walks b and c in one go.
    EXPECT_EQ(m.fsm->DumpState(), "b[do_enter]");
    EXPECT_EQ(m.fsm->DumpPath(), "c");
    m.Quant();
    EXPECT_EQ(m.Log(), "+a -a +b -b +c");
}

TEST(Fsm, SwitchStateLeavesTheCurrentStateAndEntersTheNamedOne)
{
    eMachine m("{start \"a\"} {state \"a\"} {state \"b\"}");
    m.Spawn();
    m.Quant();
    m.Log();
    // An unknown name leaves the machine where it is, without logging an exit.
    m.fsm->SwitchState(eTag("nowhere"));
    EXPECT_EQ(m.Log(), "");
    m.fsm->SwitchState(eTag("b"));
    // The exit happens within the call itself, the entry in the following quant.
    EXPECT_EQ(m.Log(), "-a");
    m.Quant();
    EXPECT_EQ(m.Log(), "+b");
}

TEST(Fsm, AStateNeverEnteredIsNotLeft)
{
    eMachine m("{start \"a\"} {state \"a\"} {state \"b\"} {state \"c\"}");
    m.Spawn();
    // After spawning, a is merely waiting to be entered, so switching away logs no "-a". The same
    // goes for b when c replaces it before a quant has run.
    m.fsm->SwitchState(eTag("b"));
    m.fsm->SwitchState(eTag("c"));
    m.Quant();
    EXPECT_EQ(m.Log(), "+c");
}

TEST(Fsm, EnteringASplitStateChangesTheNamesOfItsPartsFirst)
{
    eMachine m("{split 2} {start \"a\"}"
               "{state \"a\" {split \"left\" \"x\"} {transit \"b\"}}"
               "{state \"b\" {split \"left\" \"y\"}}");
    EXPECT_EQ(m.fsm->DumpSplit(), "linked linked");
    m.Spawn();
    m.Quant();
    // Both parts begin as "linked", so entering a changes both before "+a". On the way to b part 0
    // keeps "left" and logs nothing. Only part 1 goes from x to y, after "-a" and before "+b".
    EXPECT_EQ(m.Log(), "-0:linked +0:left -1:linked +1:x +a -a -1:x +1:y +b");
    EXPECT_EQ(m.fsm->DumpSplit(), "left y");
}

TEST(Fsm, AnEntityWithoutAMachineAnswersWithTheSharedOne)
{
    xTest::eSceneFixture scene;
    xTest::eTestEntity entity;
    eFsm* shared = xEntity::Fsm(&entity);
    ASSERT_NE(shared, nullptr);
    // A null entity gets the same machine as one without its own, so callers can use the result
    // without a null check.
    EXPECT_EQ(shared, xEntity::Fsm(nullptr));
    EXPECT_TRUE(shared->Dummy());
    // The shared machine accepts a request without keeping it: the call answers true, yet the
    // status stays unknown.
    EXPECT_TRUE(shared->Request(eRT_Action, eTag("anything")));
    shared->MakeRequest(eTag("anything"), xBone::eAnimationEventId());
    EXPECT_EQ(shared->RequestStatus(eTag("anything")), eRS_Unknown);

    eMachine m("{start \"a\"} {state \"a\"}");
    EXPECT_EQ(xEntity::Fsm(&m.entity), m.fsm);
    EXPECT_FALSE(m.fsm->Dummy());
}

TEST(Fsm, NamesAndOptions)
{
    eFsm fsm;
    EXPECT_STREQ(fsm.Name(), "fsm");
    EXPECT_STREQ(fsm.FullName(), "fsm");
    EXPECT_EQ(fsm.Subname(), nullptr);
    EXPECT_EQ(fsm.Options(), xEntity::eExtender::eO_Fixed);
    EXPECT_EQ(fsm.GetFastId(), eFsm::FindId());
    EXPECT_EQ(eFsm::MakeFullName(""), "fsm");
    EXPECT_EQ(eFsm::MakeFullName("animationsfsm"), "fsm.animationsfsm");
    // Create returns an owning pointer, hence the unique_ptr. It finds the class by "FSM" although
    // its name is "fsm".
    std::unique_ptr<xEntity::eExtender> made(xEntity::eExtender::Create("FSM"));
    EXPECT_NE(dynamic_cast<eFsm*>(made.get()), nullptr);
}

TEST(Fsm, SyncIsEqualForEqualMachinesAndFollowsTheCurrentState)
{
    const char* const block = "{start \"a\"} {state \"a\" {to \"b\"}} {state \"b\" {tag \"b\"}} {request \"b\"}";
    eMachine one(block), two(block);
    // Each call uses a fresh syncer, so the checksum covers this one machine's state alone. Two
    // separate objects with equal state must agree, so nothing that differs per object, such as an
    // address, may go into it.
    auto crc = [](eFsm& fsm) {
        eSyncer syncer;
        fsm.Sync(syncer);
        return syncer.CRC().Value();
    };
    EXPECT_EQ(crc(*one.fsm), crc(*two.fsm));
    for (eMachine* m : {&one, &two}) {
        m->Spawn();
        m->Quant();
    }
    EXPECT_EQ(crc(*one.fsm), crc(*two.fsm));
    const auto inA = crc(*one.fsm);
    one.fsm->Request(eRT_State, eTag("b"));
    one.Quant();
    // Only the first machine has moved to b, so the sums part. They meet again when the second
    // follows, at a value other than the one taken in a.
    EXPECT_NE(crc(*one.fsm), crc(*two.fsm));
    two.fsm->Request(eRT_State, eTag("b"));
    two.Quant();
    EXPECT_EQ(crc(*one.fsm), crc(*two.fsm));
    EXPECT_NE(crc(*one.fsm), inA);
}

}  // namespace
