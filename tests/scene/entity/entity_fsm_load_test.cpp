// The state machine's block: states made by being named, transitions of
// every kind, requests, switches by link and by split names, subsets, the
// errors of the block, and instances of a prototype's machine.
#include <gtest/gtest.h>

#include <memory>

#include "base/global_module.h"
#include "entity_fsm_machine.h"
#include "scene/entity/entity_raw.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity::xFsm;
using xTest::eMachine;

namespace {

// Turns state indices into names joined by spaces, so that a whole list can be compared, and read
// on failure, as one text.
std::string Names(const eFsm& fsm, const std::vector<int>& states)
{
    std::string text;
    for (const int s : states)
        text += (text.empty() ? "" : " ") + fsm.GetStateName(s).str();
    return text;
}

// Writes each pair as first>second in stored order, which makes the order of the pairs part of
// what is compared.
std::string Pairs(const eFsm& fsm, const eSwitch& sw)
{
    std::string text;
    for (const auto& [a, b] : sw.pairs)
        text += (text.empty() ? "" : " ") + fsm.GetStateName(a).str() + ">" + fsm.GetStateName(b).str();
    return text;
}

// States are numbered by first mention, not by declaration: start makes b 0, then a is 1, c is 2
// through transit, d 3 and e 4. A from adds the transition to the state it names, so c gets b. A
// fromtagged adds it to the states carrying all its tags: y matches a and b, x with y matches a
// alone.
TEST(FsmLoad, StatesComeIntoBeingWhenNamedAndKeepTheirTransitions)
{
    eMachine m("{start \"B\"}"
               "{state \"a\" {tag \"x\"} {tag \"y\"} {condition \"c\"} {to \"b\"} {transit \"c\"}}"
               "{state \"b\" {from \"c\"} {tag \"y\"}}"
               "{state \"d\" {fromtagged \"y\"}}"
               "{state \"e\" {fromtagged \"x\" \"y\"}}");
    const eGraph& g = m.fsm->Graph();
    ASSERT_EQ(g.states.size(), 5u);
    EXPECT_EQ(Names(*m.fsm, {0, 1, 2, 3, 4}), "b a c d e");
    EXPECT_EQ(m.fsm->Start(), 0);
    const eState& a = g.states[1];
    EXPECT_TRUE(a.declared);
    // c is named by others and has no block of its own, so it exists, takes part in transitions
    // and stays undeclared.
    EXPECT_FALSE(g.states[2].declared);
    EXPECT_EQ(a.index, 1);
    EXPECT_EQ(Names(*m.fsm, a.transitions), "b c d e");
    // transit does two things: it adds c to the transitions like to does, and makes it the state
    // that follows by itself.
    EXPECT_EQ(m.fsm->GetStateName(a.next), "c");
    EXPECT_EQ(Names(*m.fsm, g.states[0].transitions), "d");
    EXPECT_EQ(Names(*m.fsm, g.states[2].transitions), "b");
    EXPECT_EQ(a.conditions, std::vector<eTag>{eTag("c")});
    EXPECT_EQ(m.fsm->GetState(eTag("A")), 1);
    // Both b at 0 and a at 1 carry y, and the answer is a, so a lookup by tags must not be taken
    // for the lowest matching index.
    EXPECT_EQ(m.fsm->GetState(std::vector<eTag>{eTag("y")}), 1);
    EXPECT_EQ(m.fsm->GetState(std::vector<eTag>{eTag("z")}), -1);
    // An index past the five states gives an empty tag instead of an error.
    EXPECT_EQ(m.fsm->GetStateName(7), eTag());
}

// Requests keep the order of their blocks, while switches are numbered when a request first names
// them: s becomes 0 and t 1, and back finds s again. The number after the name selects the
// direction: 0 sets switch_backward, 1 and 3 leave it off.
TEST(FsmLoad, RequestsKeepTheirDefaultsAndTheirItems)
{
    eMachine m("{request \"move\"}"
               "{request \"work\" {duration 4} {exit \"rest\"} {priority -2} {interrupt} {switch \"s\" 0}}"
               "{request \"rest\" {switch \"t\" 1}} {request \"back\" {switch \"s\" 3}}");
    const eGraph& g = m.fsm->Graph();
    ASSERT_EQ(g.requests.size(), 4u);
    const eRequest& plain = g.requests[0];
    EXPECT_EQ(plain.type, eRT_Action);
    EXPECT_EQ(plain.tag, xRequest::move);
    EXPECT_FALSE(plain.interrupt);
    // No switch is -1, because 0 is a valid index, as work shows below.
    EXPECT_EQ(plain.switch_index, -1);
    EXPECT_EQ(plain.chain, xChain::none);
    EXPECT_EQ(plain.phase, xChain::eP_Inside);
    EXPECT_FALSE(plain.animation.Valid());
    const eRequest& work = g.requests[1];
    EXPECT_EQ(work.duration, 4);
    EXPECT_EQ(work.exit, eTag("rest"));
    EXPECT_EQ(work.priority, -2);
    EXPECT_TRUE(work.interrupt);
    EXPECT_EQ(work.switch_index, 0);
    EXPECT_TRUE(work.switch_backward);
    EXPECT_EQ(g.requests[2].switch_index, 1);
    EXPECT_FALSE(g.requests[2].switch_backward);
    EXPECT_EQ(g.requests[3].switch_index, 0);
    EXPECT_FALSE(g.requests[3].switch_backward);
    ASSERT_EQ(g.switches.size(), 2u);
    EXPECT_EQ(g.switches[1].name, eTag("t"));
    EXPECT_EQ(g.switches[1].index, 1);
}

// Part 0 pairs left with right while part 1 must agree: a is left x and meets c, which comes
// before the equally fitting d; e is left y and meets b. Part 1 pairs x with y while part 0 must
// agree, giving a>e, c>b and d>b. The link adds f>a between them, in the order of the block.
TEST(FsmLoad, ASplitSwitchPairsEachStateWithTheFirstThatDiffersOnlyInThatPart)
{
    eMachine m("{split 2}"
               "{state \"a\" {split \"left\" \"x\"}} {state \"b\" {split \"right\" \"y\"}}"
               "{state \"c\" {split \"right\" \"x\"}} {state \"d\" {split \"right\" \"x\"}}"
               "{state \"e\" {split \"left\" \"y\"}} {state \"f\"}"
               "{switch \"side\" {split 0 \"left\" \"right\"} {link \"f\" \"a\"}}"
               "{switch \"side\" {split 1 \"x\" \"y\"}}");
    const eGraph& g = m.fsm->Graph();
    // The second block with the name side extends the first switch instead of making another.
    ASSERT_EQ(g.switches.size(), 1u);
    EXPECT_EQ(Pairs(*m.fsm, g.switches[0]), "a>c e>b f>a a>e c>b d>b");
    // A state without a split item still has one entry for each part, filled with "linked".
    EXPECT_EQ(g.states[5].split, (std::vector<eTag>{eTag("linked"), eTag("linked")}));
}

// Entries apply in order and later ones override. In some, the copied entry disables w, which hits
// a and b; enabling w with v then needs both tags and brings back b alone. The last entry asks for
// c and d together, which no state has, so state c stays on.
TEST(FsmLoad, ASubsetStartsFromACopyOfItsBase)
{
    eMachine m("{state \"a\" {tag \"w\"}} {state \"b\" {tag \"w\"} {tag \"v\"}} {state \"c\"}"
               "{subset \"dry\" {disable \"w\"}}"
               "{subset \"some\" from \"dry\" {enable \"w\" \"v\"} {disable clear \"c d\"}}"
               "{subset \"all\" {disable \"\"}}");
    const eGraph& g = m.fsm->Graph();
    ASSERT_EQ(g.subsets.size(), 3u);
    ASSERT_EQ(g.subsets[1].entries.size(), 3u);
    EXPECT_EQ(g.subsets[1].entries[2].tags, (std::vector<eTag>{eTag("c"), eTag("d")}));
    // Until a subset is chosen the index is -1 and nothing is disabled, although three subsets are
    // defined.
    EXPECT_EQ(g.current_subset, -1);
    EXPECT_TRUE(m.fsm->IsEnabled(eTag("w")));
    const struct {
        const char* subset;
        bool a, b, c;
    } cases[] = {
        {"dry", false, false, true},
        {"some", false, true, true},
        {"all", false, false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m.fsm->SwitchSubset(eTag(c.subset)));
        EXPECT_EQ(g.states[0].enabled, c.a) << c.subset;
        EXPECT_EQ(g.states[1].enabled, c.b) << c.subset;
        EXPECT_EQ(g.states[2].enabled, c.c) << c.subset;
    }
    // The loop ended on all, so some has to be chosen again before tag lists are asked about.
    ASSERT_TRUE(m.fsm->SwitchSubset(eTag("some")));
    EXPECT_FALSE(m.fsm->IsEnabled(eTag("w")));
    // A list of tags is judged as a state carrying them would be: w alone falls under the disable,
    // w with v is enabled again, and w with u matches only the disable.
    EXPECT_TRUE(m.fsm->IsEnabled(std::vector<eTag>{eTag("w"), eTag("v")}));
    EXPECT_FALSE(m.fsm->IsEnabled(std::vector<eTag>{eTag("w"), eTag("u")}));
}

// Part numbers count from 0, so with one part both 1 and -1 are out of range. Each expected text
// ends before the source line number, which keeps the table independent of where the error is
// raised.
TEST(FsmLoad, BadBlocksAreReportedWithTheirTexts)
{
    const struct {
        const char* block;
        const char* error;
    } cases[] = {
        {"{state \"a\" {split \"x\"}}", "SplitCount value is undefined (entity_fsm, "},
        {"{split 1} {switch \"s\" {split 1 \"a\" \"b\"}}", "Wrong part number (entity_fsm, "},
        {"{split 1} {switch \"s\" {split -1 \"a\" \"b\"}}", "Wrong part number (entity_fsm, "},
        {"{subset \"a\" with \"b\"}", "from keyword expected (entity_fsm, "},
        {"{split 65}", "Wrong split count 65 (entity_fsm, "},
        {"{split -1}", "Wrong split count -1 (entity_fsm, "},
        {"{subset \"a\" from \"b\"}", "subset `b` is undefined (entity_fsm, "},
    };
    for (const auto& c : cases) {
        const std::string error = xTest::ErrorTextOf([&] { eMachine m(c.block); });
        // rfind with position 0 can match only at the beginning, so this tests for a prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.block << "\n" << error;
    }
    // An item the machine does not know is the reader's error.
    EXPECT_NE(xTest::ErrorTextOf([] { eMachine m("{states \"a\"}"); }), "");
}

// MakeInstance gives the instance a machine of its own with the same states, start and split
// count. Only the instance gets the spawn and the quant, so a prototype that moved too would
// reveal shared running state.
TEST(FsmLoad, AnInstanceCopiesThePrototypesMachineAndWalksOnItsOwn)
{
    xTest::eSceneFixture scene;
    xTest::eTextReader source("{\"fsm\" {split 1} {start \"a\"} {state \"a\" {split \"p\"} {transit \"b\"}}"
                              " {state \"b\" {tag \"b\"} {split \"q\"}} {request \"b\"}}");
    xEntity::eEntity* made = nullptr;
    xEntity::xRaw::Load(source.reader, &made, xEntity::xRaw::eId("proto"));
    // Declared before the instance, the prototype is destroyed after it, so the instance never
    // outlives what it was made from.
    std::unique_ptr<xEntity::eEntity> prototype(made);
    ASSERT_TRUE(prototype);
    eFsm* original = xEntity::Fsm(prototype.get());
    ASSERT_FALSE(original->Dummy());

    xTest::eTestEntity instance;
    instance.MakeInstance(prototype.get(), 0);
    eFsm* copy = xEntity::Fsm(&instance);
    ASSERT_NE(copy, original);
    ASSERT_FALSE(copy->Dummy());
    EXPECT_EQ(copy->Graph().states.size(), 2u);
    EXPECT_EQ(copy->Start(), 0);
    EXPECT_EQ(copy->SplitCount(), 1);
    EXPECT_EQ(copy->DumpSplit(), "linked");
    xEntity::NC_Spawn().Send(&instance);
    xEntity::NC_Quant().Send(&instance);
    // No request was made: the transit of a alone carries the machine on to b within one quant.
    // The split follows the current state, from "linked" before the start to q.
    EXPECT_EQ(copy->DumpState(), "b[inside]");
    EXPECT_EQ(copy->DumpSplit(), "q");
    EXPECT_EQ(original->CurrentState(), -1);
    EXPECT_EQ(original->DumpSplit(), "linked");
    GlobalDestroy("mod");
}

}  // namespace
