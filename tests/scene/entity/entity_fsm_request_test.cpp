// The state machine's requests: actions and jobs over quants, priorities
// and strict blocking, interrupts, switches, exit tags, chains, the
// animation report and the reflected "Freq".
#include <gtest/gtest.h>

#include "entity_fsm_machine.h"
#include "loombase/tag_value.h"
#include "rix/service.h"
#include "scene/entity/entity_ns_classes.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity::xFsm;
using xTest::eMachine;

namespace {

// idle leads to a fight state and back.
const char* const kFight =
    "{start \"idle\"} {state \"idle\" {tag \"rest\"} {to \"fight\"}} {state \"fight\" {tag \"attack\"} {to \"idle\"}}"
    "{request \"attack\"} {request \"rest\" {duration 3}}";

// An action is polled: the caller repeats the request until it answers true, and that answer also
// ends the request. The machine works over two steps here, leaving idle inside the call and
// entering fight in the next quant.
TEST(FsmRequest, AnActionAnswersTrueOnceInsideAStateCarryingItsTag)
{
    eMachine m(kFight);
    m.Spawn();
    m.Quant();
    EXPECT_EQ(m.Log(), "+idle");
    const eTag attack("attack");
    EXPECT_FALSE(m.fsm->Request(eRT_Action, attack));
    EXPECT_EQ(m.Log(), "-idle");
    EXPECT_EQ(m.fsm->RequestStatus(attack), eRS_Waiting);
    // The number in brackets goes from 1 right after the request to 0 after a quant, which shows
    // how long the action still lives without being repeated.
    EXPECT_EQ(m.fsm->DumpRequest(), "action \"attack\" p0  (1)\n");
    m.Quant();
    EXPECT_EQ(m.Log(), "+fight");
    EXPECT_EQ(m.fsm->RequestStatus(attack), eRS_Active);
    EXPECT_EQ(m.fsm->DumpRequest(), "* action \"attack\" p0  (0)\n");
    // Repeating the request inside fight collects the result, and the action is gone afterwards,
    // so a further call would start it anew.
    EXPECT_TRUE(m.fsm->Request(eRT_Action, attack));
    EXPECT_EQ(m.fsm->RequestStatus(attack), eRS_NotStarted);
    EXPECT_EQ(m.fsm->DumpRequest(), "");
}

// The thread started in w keeps the machine from going on to fight, so the action cannot be
// reached and only its lifetime counts. It survives the first quant after the request and is gone
// after the second.
TEST(FsmRequest, AnActionNotRequestedInAQuantIsDroppedInTheNext)
{
    eMachine m("{start \"idle\"} {state \"idle\" {to \"w\"}} {state \"w\" {to \"fight\"}}"
               "{state \"fight\" {tag \"attack\"}} {request \"attack\"}");
    m.fsm->onEnter["w"] = "walking";
    m.Spawn();
    m.Quant();
    const eTag attack("attack");
    m.fsm->Request(eRT_Action, attack);
    m.Quant();
    EXPECT_EQ(m.fsm->RequestStatus(attack), eRS_Waiting);
    m.Quant();
    EXPECT_EQ(m.fsm->RequestStatus(attack), eRS_NotStarted);
}

// idle already carries the rest tag, so the job is served at once and only its age matters. With
// duration 3 it is still active at age 3 and ends in the fourth quant, when 4 exceeds 3.
TEST(FsmRequest, AJobEndsWhenNotRenewedForLongerThanItsDuration)
{
    const eTag rest("rest");
    {
        eMachine m(kFight);
        m.Spawn();
        m.Quant();
        EXPECT_TRUE(m.fsm->Request(eRT_Job, rest));
        m.Quant(3);
        EXPECT_EQ(m.fsm->RequestStatus(rest), eRS_Active);
        EXPECT_EQ(m.fsm->DumpRequest(), "* job \"rest\" p0  (3)\n");
        m.Quant();
        EXPECT_EQ(m.fsm->RequestStatus(rest), eRS_NotStarted);
    }
    {
        eMachine m(kFight);
        m.Spawn();
        m.Quant();
        // Ten quants are well past the duration of 3, so the job can only be alive because each
        // request sets its age back.
        for (int quant = 0; quant < 10; ++quant) {
            EXPECT_TRUE(m.fsm->Request(eRT_Job, rest));
            m.Quant();
        }
        EXPECT_EQ(m.fsm->RequestStatus(rest), eRS_Active);
    }
}

// From idle to three states, each with its own tag.
const char* const kStar =
    "{start \"idle\"} {state \"idle\" {to \"a\"} {to \"b\"} {to \"c\"} {to \"d\"}}"
    "{state \"a\" {tag \"guard\"} {to \"idle\"}} {state \"b\" {tag \"five\"} {to \"idle\"}}"
    "{state \"c\" {tag \"six\"} {to \"idle\"}} {state \"d\" {tag \"one\"} {to \"idle\"}}"
    "{request \"guard\" {priority 5}} {request \"five\" {priority 5}} {request \"six\" {priority 6}}"
    "{request \"one\" {priority 1}}";

// The weaker request is made first, so the order of calls cannot explain the result: priority 5
// goes before priority 1. The first quant enters idle and leaves it again for b, since both
// requests were already waiting.
TEST(FsmRequest, TheStrongestWaitingRequestStartsFirst)
{
    eMachine m(kStar);
    // Before the spawn nothing can start: both wait.
    m.fsm->Request(eRT_State, eTag("one"));
    m.fsm->Request(eRT_State, eTag("five"));
    m.Spawn();
    m.Quant();
    EXPECT_EQ(m.Log(), "+idle -idle +b");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("five")), eRS_Active);
    EXPECT_EQ(m.fsm->RequestStatus(eTag("one")), eRS_Waiting);
}

// From a the ways to b and c lead through idle, which lacks the guard tag. A request of equal
// priority, 5 against 5, may not take the machine out of the tag, while 6 may. The blocked
// requests are kept waiting, not dropped.
TEST(FsmRequest, AnActiveStrictRequestBlocksEqualOnesThatLeaveItsTagButNotStrongerOnes)
{
    eMachine m(kStar);
    m.Spawn();
    m.Quant();
    EXPECT_FALSE(m.fsm->Request(eRT_State, eTag("guard")));
    m.Quant();
    ASSERT_EQ(m.State(), "a");
    ASSERT_EQ(m.fsm->RequestStatus(eTag("guard")), eRS_Active);
    m.Log();

    EXPECT_FALSE(m.fsm->Request(eRT_State, eTag("five")));
    m.Quant();
    EXPECT_EQ(m.Log(), "");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("five")), eRS_Waiting);

    std::vector<eRequest*> blocked;
    eFsm::ePath path;
    // Index 1 is five, by the order of the request blocks. When CanStart refuses, the list of
    // blocked requests comes back empty.
    EXPECT_FALSE(m.fsm->CanStart(m.fsm->Graph().requests[1], path, blocked));
    EXPECT_TRUE(blocked.empty());

    EXPECT_FALSE(m.fsm->Request(eRT_State, eTag("six")));
    // guard loses its active status inside the call for six, before a quant has moved the machine.
    EXPECT_EQ(m.fsm->RequestStatus(eTag("guard")), eRS_Waiting);
    m.Quant();
    // Leaving a, passing idle and entering c all happen in one quant, as no thread holds any of
    // these states.
    EXPECT_EQ(m.Log(), "-a +idle -idle +c");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("six")), eRS_Active);
    // The weaker ones stay behind the active strict six.
    EXPECT_EQ(m.fsm->RequestStatus(eTag("five")), eRS_Waiting);
    EXPECT_EQ(m.fsm->RequestStatus(eTag("guard")), eRS_Waiting);
}

// Priority alone does not block: guard has 9 and look the default 0. idle and watch both carry
// guard, so the way to look never leaves the tag, and guard is still active when watch is reached.
TEST(FsmRequest, AStrictRequestWhoseTagThePathKeepsBlocksNothing)
{
    eMachine m("{start \"idle\"} {state \"idle\" {tag \"guard\"} {to \"watch\"}}"
               "{state \"watch\" {tag \"guard\"} {tag \"look\"}}"
               "{request \"guard\" {priority 9}} {request \"look\"}");
    m.Spawn();
    m.Quant();
    EXPECT_TRUE(m.fsm->Request(eRT_State, eTag("guard")));
    EXPECT_FALSE(m.fsm->Request(eRT_State, eTag("look")));
    m.Quant();
    EXPECT_EQ(m.State(), "watch");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("guard")), eRS_Active);
}

// A slow state whose entry runs a thread; hit is reached from it.
const char* const kSlow =
    "{start \"idle\"} {state \"idle\" {to \"slow\"} {to \"hit\"}}"
    "{state \"slow\" {tag \"busy\"} {to \"idle\"}} {state \"hit\" {tag \"hit\"} {to \"idle\"} {from \"slow\"}}"
    "{request \"busy\"} {request \"hit\" {interrupt}} {request \"poke\"}"
    "{state \"poked\" {tag \"poke\"} {from \"slow\"}}";

// The anim thread holds slow in its entering phase. hit has the interrupt item and goes on in the
// next quant without waiting for the thread; poke has a transition from slow as well but no
// interrupt, so nothing is logged.
TEST(FsmRequest, AnInterruptJumpsTowardItsTagAtOnceWhileOthersWait)
{
    const struct {
        const char* tag;
        const char* log;
        const char* state;
    } cases[] = {
        {"hit", "-slow +hit", "hit"},
        {"poke", "", "slow"},
    };
    for (const auto& c : cases) {
        eMachine m(kSlow);
        m.fsm->onEnter["slow"] = "anim";
        m.Spawn();
        m.Quant();
        m.fsm->Request(eRT_Action, eTag("busy"));
        m.Quant();
        ASSERT_EQ(m.Log(), "+idle -idle +slow") << c.tag;
        // The case proves something only if slow is still being entered here; otherwise poke could
        // move on too.
        ASSERT_EQ(m.fsm->Phase(), eSP_Entering);
        m.fsm->Request(eRT_Action, eTag(c.tag));
        m.Quant();
        EXPECT_EQ(m.Log(), c.log) << c.tag;
        EXPECT_EQ(m.State(), c.state) << c.tag;
    }
}

// slow leads to a and b, and its thread keeps the machine there with a ahead. The request for b is
// an interrupt too, but its priority 2 is below the 3 of a, so the planned path stays as it is.
TEST(FsmRequest, AnInterruptDoesNotJumpPastAStrongerStartedInterrupt)
{
    eMachine m("{start \"idle\"} {state \"idle\" {to \"slow\"}} {state \"slow\" {to \"a\"} {to \"b\"}}"
               "{state \"a\" {tag \"a\"}} {state \"b\" {tag \"b\"}}"
               "{request \"a\" {interrupt} {priority 3}} {request \"b\" {interrupt} {priority 2}}");
    m.fsm->onEnter["slow"] = "anim";
    m.Spawn();
    m.fsm->Request(eRT_State, eTag("a"));
    m.Quant();
    // The interrupt came before the first quant had entered idle, so the log begins with slow and
    // holds neither an entry nor an exit for idle.
    ASSERT_EQ(m.Log(), "+slow");
    ASSERT_EQ(m.fsm->DumpPath(), "a");
    m.fsm->Request(eRT_State, eTag("b"));
    EXPECT_EQ(m.Log(), "");
    EXPECT_EQ(m.fsm->DumpPath(), "a");
}

// Two postures whose states are each other's counterparts.
const char* const kPostures =
    "{start \"stand\"} {state \"stand\" {tag \"up\"} {to \"walk\"}} {state \"walk\" {tag \"up\"} {tag \"move\"} {to \"stand\"}}"
    "{state \"crouch\" {tag \"down\"} {to \"sneak\"}} {state \"sneak\" {tag \"down\"} {tag \"move\"} {to \"crouch\"}}"
    "{state \"lie\"}"
    "{switch \"posture\" {link \"stand\" \"crouch\"} {link \"walk\" \"sneak\"}}"
    "{request \"down\" {switch \"posture\" 1}} {request \"up\" {switch \"posture\" 0}} {request \"move\"}";

// The links pair stand with crouch and walk with sneak. Value 1 moves from first to second, so
// down takes walk to sneak, and value 0 moves back for up. The exit from the old state happens in
// the call and the entry into the new one in the next quant.
TEST(FsmRequest, ASwitchMovesTheMachineToTheCounterpartKeepingItsThreads)
{
    eMachine m(kPostures);
    m.fsm->onEnter["walk"] = "stride";
    m.Spawn();
    m.Quant();
    m.fsm->Request(eRT_State, xRequest::move);
    m.Quant();
    ASSERT_EQ(m.Log(), "+stand -stand +walk");
    ASSERT_EQ(m.fsm->Phase(), eSP_Entering);

    // A switch that can be applied answers true immediately and does not remain as a request,
    // unlike an action, which has to be asked for again.
    EXPECT_TRUE(m.fsm->Request(eRT_Switch, xRequest::down));
    EXPECT_EQ(m.Log(), "-walk");
    EXPECT_TRUE(m.fsm->IsSplitSwitching());
    EXPECT_EQ(m.fsm->RequestStatus(xRequest::down), eRS_NotStarted);
    m.Quant();
    EXPECT_EQ(m.Log(), "+sneak");
    EXPECT_FALSE(m.fsm->IsSplitSwitching());
    // The thread started by walk goes on in sneak, and the phase is carried over with it, so the
    // counterpart resumes the entry where walk had got to instead of beginning afresh.
    EXPECT_EQ(m.fsm->ThreadDump(), "stride");
    EXPECT_EQ(m.fsm->Phase(), eSP_Entering);
    // With the thread stopped the entry can finish. sneak carries move as well, so the request
    // made in walk becomes active there.
    m.fsm->ThreadStop(eTag("stride"));
    m.Quant();
    EXPECT_EQ(m.fsm->RequestStatus(xRequest::move), eRS_Active);

    // Backward: from second to first.
    EXPECT_TRUE(m.fsm->Request(eRT_Switch, xRequest::up));
    m.Quant();
    EXPECT_EQ(m.Log(), "-sneak +walk");
}

// lie is in no pair of the posture switch, so there is no state to move to. The request is kept
// waiting instead of failing or moving the machine somewhere else.
TEST(FsmRequest, ASwitchWithoutCounterpartForAStateOfTheWayIsNotApplied)
{
    eMachine m(kPostures);
    m.Spawn();
    m.Quant();
    // No transition leads to lie, so SwitchState is what brings the machine there.
    m.fsm->SwitchState(eTag("lie"));
    m.Quant();
    // Called for its side effect: it empties the log, so that the check below sees only what the
    // switch request causes.
    m.Log();
    m.fsm->Request(eRT_Switch, xRequest::down);
    m.Quant();
    EXPECT_EQ(m.Log(), "");
    EXPECT_EQ(m.State(), "lie");
    EXPECT_EQ(m.fsm->RequestStatus(xRequest::down), eRS_Waiting);
}

TEST(FsmRequest, AnAppliedSwitchDropsTheActiveRequestsTheNewStateDoesNotCarry)
{
    eMachine m(kPostures);
    m.Spawn();
    m.Quant();
    // walk carries up and move; its counterpart sneak only move.
    m.fsm->Request(eRT_State, xRequest::move);
    m.Quant();
    ASSERT_EQ(m.State(), "walk");
    // walk carries up, so this state request is active at once beside move, giving the switch two
    // active requests to judge.
    EXPECT_TRUE(m.fsm->Request(eRT_State, xRequest::up));
    ASSERT_EQ(m.fsm->RequestStatus(xRequest::move), eRS_Active);
    m.fsm->Request(eRT_Switch, xRequest::down);
    m.Quant();
    EXPECT_EQ(m.State(), "sneak");
    // sneak carries down and move, so move survives the switch, while up has lost its tag and is
    // removed.
    EXPECT_EQ(m.fsm->RequestStatus(xRequest::move), eRS_Active);
    EXPECT_EQ(m.fsm->RequestStatus(xRequest::up), eRS_NotStarted);
}

// With duration 1 the job is active after the first quant and has expired in the second. Its exit
// tag then works like a switch request: the machine is back in rest within the same quant, and
// rest itself does not stay behind as a request.
TEST(FsmRequest, AJobThatEndsInsideItsStateHeadsForItsExitTag)
{
    eMachine m("{start \"rest\"} {state \"rest\" {tag \"rest\"} {to \"work\"}} {state \"work\" {tag \"work\"} {to \"rest\"}}"
               "{request \"work\" {duration 1} {exit \"rest\"}} {request \"rest\"}");
    m.Spawn();
    m.Quant();
    EXPECT_FALSE(m.fsm->Request(eRT_Job, eTag("work")));
    m.Quant();
    EXPECT_EQ(m.Log(), "+rest -rest +work");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("work")), eRS_Active);
    // Not renewed: the job ends, and the exit switch takes the machine back.
    m.Quant();
    EXPECT_EQ(m.Log(), "-work +rest");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("work")), eRS_NotStarted);
    EXPECT_EQ(m.fsm->RequestStatus(eTag("rest")), eRS_NotStarted);
}

// The thread in w1 keeps the job on its way, with w2 still ahead. The exit request rest names the
// switch home forward, so dropping the job replaces the rest of the path by its counterpart: w2
// becomes e2.
TEST(FsmRequest, AJobDroppedOnItsWayTurnsThePathToTheExitsCounterparts)
{
    eMachine m("{start \"s\"} {state \"s\" {to \"w1\"} {to \"e1\"}} {state \"w1\" {to \"w2\"}} {state \"w2\" {tag \"work\"}}"
               "{state \"e1\" {to \"e2\"}} {state \"e2\" {tag \"rest\"}}"
               "{switch \"home\" {link \"w1\" \"e1\"} {link \"w2\" \"e2\"}}"
               "{request \"work\" {duration 5} {exit \"rest\"}} {request \"rest\" {switch \"home\" 1}}");
    m.fsm->onEnter["w1"] = "walk";
    m.Spawn();
    m.Quant();
    m.fsm->Request(eRT_Job, eTag("work"));
    m.Quant();
    ASSERT_EQ(m.State(), "w1");
    ASSERT_EQ(m.fsm->DumpPath(), "w2");
    m.fsm->DropRequest(eTag("work"));
    EXPECT_EQ(m.fsm->DumpPath(), "e2");
}

// A start makes its chain current, and it stays so until an end of the same chain has been served
// and dropped. Dropping the start itself does not free it. Meanwhile the start of another chain
// waits, even where the machine could reach its state.
TEST(FsmRequest, ARequestThatStartsAChainKeepsOtherChainsWaitingUntilItsEnd)
{
    // Chains are told apart by address and not by text, so both names are fixed arrays, used by
    // the same pointer in all calls.
    static const char chainA[] = "a";
    static const char chainB[] = "b";
    eMachine m("{start \"idle\"} {state \"idle\" {to \"one\"} {to \"two\"} {to \"fin\"}}"
               "{state \"one\" {tag \"one\"} {to \"idle\"}} {state \"two\" {tag \"two\"} {to \"idle\"}}"
               "{state \"fin\" {tag \"fin\"} {to \"idle\"}}"
               "{request \"one\"} {request \"two\"} {request \"fin\"}");
    m.Spawn();
    m.Quant();
    m.fsm->Request(eRT_State, eTag("one"), xChain::eP_Start, chainA);
    m.Quant();
    EXPECT_EQ(m.State(), "one");
    EXPECT_EQ(m.fsm->Chain(), chainA);
    EXPECT_EQ(m.fsm->DumpState(), "one[inside] chain=a");
    // Another chain's start waits; the same text elsewhere is another chain.
    const std::string copyOfA = "a";
    m.fsm->Request(eRT_State, eTag("two"), xChain::eP_Start, chainB);
    m.Quant();
    EXPECT_EQ(m.State(), "one");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("two")), eRS_Waiting);
    EXPECT_EQ(m.fsm->DumpRequest(), "* state \"one\" p0  {chain_a start}\nstate \"two\" p0  {chain_b start}\n");
    // The chain's end, once served and dropped, frees the chain.
    m.fsm->DropRequest(eTag("one"));
    EXPECT_EQ(m.fsm->Chain(), chainA);
    // The copy has the same letter at another address, so this end belongs to a foreign chain and
    // must not bring the machine to fin.
    EXPECT_FALSE(m.fsm->Request(eRT_Action, eTag("fin"), xChain::eP_End, copyOfA.c_str()));
    m.Quant();
    EXPECT_NE(m.State(), "fin");
    m.fsm->DropRequest(eTag("fin"));
    // The same request with the chain's own pointer is let through, and fin is reached in the next
    // quant.
    EXPECT_FALSE(m.fsm->Request(eRT_Action, eTag("fin"), xChain::eP_End, chainA));
    m.Quant();
    EXPECT_EQ(m.State(), "fin");
    // Dropped, the end frees the chain, and the waiting start of b goes.
    EXPECT_TRUE(m.fsm->Request(eRT_Action, eTag("fin"), xChain::eP_End, chainA));
    EXPECT_EQ(m.fsm->Chain(), chainB);
    // The call that collected the end already started the waiting request of b: the machine is on
    // its way from fin to two and has got to idle, with b as the new chain.
    EXPECT_EQ(m.fsm->DumpState(), "idle[do_enter] chain=b");
    m.Quant();
    EXPECT_EQ(m.State(), "two");
    EXPECT_EQ(m.fsm->Chain(), chainB);
    // DropChain removes the chain together with the request that started it, without an end being
    // requested.
    m.fsm->DropChain(chainB);
    EXPECT_EQ(m.fsm->Chain(), xChain::none);
    EXPECT_EQ(m.fsm->RequestStatus(eTag("two")), eRS_NotStarted);
}

// The state request heads for fight and the job rests in idle, so two kinds of request are pending
// when all are dropped.
TEST(FsmRequest, DropAllRequestsDropsGentlyAndForgetsTheChain)
{
    static const char chain[] = "c";
    eMachine m(kFight);
    m.Spawn();
    m.Quant();
    m.fsm->Request(eRT_State, eTag("attack"), xChain::eP_Inside, chain);
    m.fsm->Request(eRT_Job, eTag("rest"));
    // Clears the exit from idle that the attack request has just logged. What the log shows
    // afterwards comes from the drop, which must not enter or leave a state.
    m.Log();
    m.fsm->DropAllRequests();
    EXPECT_EQ(m.fsm->Chain(), xChain::none);
    EXPECT_EQ(m.fsm->DumpRequest(), "");
    EXPECT_EQ(m.Log(), "");
}

// Counts the animation ends delivered to the entity.
class eAnimationEnds : public xEntity::eExtender {
public:
    const char* Name() const override { return "ends"; }
    eResource* NewObject(unsigned long) const override { return new eAnimationEnds; }
    void OnNotifyScript(xEntity::eNotifyScript& notify, int) override
    {
        // The cast lets through the one class of notification that is counted; others reaching the
        // extender are ignored.
        if (dynamic_cast<xEntity::NS_AnimationEnd*>(&notify))
            ++count;
    }
    int count = 0;
};

// MakeRequest needs no polling: once the machine is in a state with the tag, one animation end is
// sent, the request disappears and its stored animation id is cleared, ready for the next use.
TEST(FsmRequest, MakeRequestReportsItsAnimationWhenTheMachineReachesTheTag)
{
    eMachine m(kFight);
    auto* ends = new eAnimationEnds;
    m.entity.ExtenderAdd(ends);
    ends->NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, 0);
    m.Spawn();
    m.Quant();
    const xBone::eAnimationEventId event("fsm_test_swing");
    m.fsm->MakeRequest(eTag("attack"), event);
    EXPECT_EQ(m.fsm->RequestStatus(eTag("attack")), eRS_Waiting);
    EXPECT_EQ(ends->count, 0);
    m.Quant();
    EXPECT_EQ(m.State(), "fight");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("attack")), eRS_NotStarted);
    EXPECT_EQ(ends->count, 1);
    EXPECT_FALSE(m.fsm->Graph().requests[0].animation.Valid());
    // A new id given while one is pending reports the pending one.
    m.fsm->SwitchState(eTag("idle"));
    m.Quant();
    m.fsm->onEnter["fight"] = "swing";
    // The first call stores the event as pending. No quant runs before the second, so the count
    // can rise from 1 to 2 only because the second call reports the pending event before taking
    // its place, even though both ids are equal.
    m.fsm->MakeRequest(eTag("attack"), event);
    m.fsm->MakeRequest(eTag("attack"), event);
    EXPECT_EQ(ends->count, 2);
}

// The method is called by name with its tag packed as the single argument. attack has no switch
// table, yet the request is made with the switch type: the machine takes the ordinary transition
// to fight, and the request is gone after one quant without being collected.
TEST(FsmRequest, FreqStartsARequestAsASwitchThroughReflection)
{
    eMachine m(kFight);
    m.Spawn();
    m.Quant();
    xRix::eArgs args(1);
    xRix::Pack(eTag("attack"), &args[0].value);
    EXPECT_TRUE(xRix::xService::Call(m.fsm, "Freq", nullptr, &args, nullptr));
    EXPECT_EQ(m.fsm->DumpRequest(), "switch \"attack\" p0 \n");
    m.Quant();
    EXPECT_EQ(m.State(), "fight");
    EXPECT_EQ(m.fsm->RequestStatus(eTag("attack")), eRS_NotStarted);
}

// Request is strict about tags without a request block and raises an error, naming the tag in
// lower case. RequestStatus answers eRS_Unknown for such a tag, and DropRequest ignores it, as it
// does the empty tag.
TEST(FsmRequest, AnUnknownTagIsAnError)
{
    eMachine m(kFight);
    const std::string error = xTest::ErrorTextOf([&] { m.fsm->Request(eRT_Action, eTag("Fly")); });
    EXPECT_EQ(error.rfind("unknown request - fly (entity_fsm, ", 0), 0u) << error;
    EXPECT_EQ(m.fsm->RequestStatus(eTag("fly")), eRS_Unknown);
    m.fsm->DropRequest(eTag("fly"));
    m.fsm->DropRequest(eTag());
}

// Asking for no tag is answered true at once and leaves nothing queued, so a caller may pass an
// unset tag without starting a request.
TEST(FsmRequest, TheEmptyTagIsAlwaysServed)
{
    eMachine m(kFight);
    m.Spawn();
    m.Quant();
    EXPECT_TRUE(m.fsm->Request(eRT_State, eTag()));
    EXPECT_TRUE(m.fsm->Request(eRT_Action, eTag()));
    EXPECT_EQ(m.fsm->DumpRequest(), "");
}

}  // namespace
