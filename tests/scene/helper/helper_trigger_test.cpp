#include "scene/helper/helper_trigger.h"

#include <gtest/gtest.h>

#include <functional>

#include "../entity/entity_support.h"
#include "base/debug.h"
#include "base/event_value.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "scene/helper/helper_search_generic.h"
#include "scene/helper/helper_search_ids.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using xHelper::eTrigger;
using xHelper::eTriggers;

// A condition whose truth the test sets, counting its checks and resets.
class eCounted : public eTrigger::eCondition {
public:
    void Search(xHelper::eSearch&) override {}
    xRix::eServer* Server() override { return nullptr; }
    void Reset() override { ++resets; }
    void Init() override { ++inits; }
    bool Evaluate() override
    {
        ++checks;
        return holds;
    }
    void StoreState(xIo::xSdl::eWriter&) const override {}
    void LoadState(xIo::xSdl::eReader&) override {}
    // Read at each check, so a test can change the outcome between two quants without touching the
    // trigger.
    bool holds = false;
    int checks = 0;
    int resets = 0;
    int inits = 0;
};

// An action counting its runs; it refers to another trigger by id.
class eRecorded : public eTrigger::eAction {
public:
    // Offers the target id to whatever search is running. This is how a rename rewrites the id and
    // how a reference search comes to list the trigger that owns this action.
    void Search(xHelper::eSearch& search) override { xHelper::SearchTrigger(search, target); }
    xRix::eServer* Server() override { return nullptr; }
    void Execute(eTrigger*) override
    {
        ++runs;
        // Calling an empty std::function throws, and most tests leave this one unset.
        if (then)
            then();
    }
    int runs = 0;
    std::function<void()> then;
    xHelper::eRemapableId target;
};

// The components of the triggers made while it lives.
class eComponents {
public:
    // The old creators are saved in the initializer list, before the body overwrites them. Passing
    // false installs a null condition creator, which gives triggers whose Condition() is null.
    explicit eComponents(bool condition = true)
        : condition_(eTrigger::eComponent<eTrigger::eCondition>::Creator()),
          action_(eTrigger::eComponent<eTrigger::eAction>::Creator())
    {
        // The unary plus turns the lambda into a plain function pointer; without it the
        // conditional operator has no common type for the lambda and nullptr.
        eTrigger::eComponent<eTrigger::eCondition>::Creator() =
            condition ? +[] () -> eTrigger::eCondition* { return new eCounted; } : nullptr;
        eTrigger::eComponent<eTrigger::eAction>::Creator() = [] () -> eTrigger::eAction* { return new eRecorded; };
    }
    // The creators are static and outlive the test, so they are put back for whatever makes
    // triggers next.
    ~eComponents()
    {
        eTrigger::eComponent<eTrigger::eCondition>::Creator() = condition_;
        eTrigger::eComponent<eTrigger::eAction>::Creator() = action_;
    }
    eComponents(const eComponents&) = delete;
    eComponents& operator=(const eComponents&) = delete;

private:
    eTrigger::eComponent<eTrigger::eCondition>::eCreator condition_;
    eTrigger::eComponent<eTrigger::eAction>::eCreator action_;
};

// The casts are unchecked: they hold for triggers made while eComponents is in place, and this one
// needs a condition to exist, so it must not be used after eComponents(false).
eCounted& Condition(eTrigger* t) { return *static_cast<eCounted*>(t->Condition()); }
eRecorded& Action(eTrigger* t) { return *static_cast<eRecorded*>(t->Action()); }

class TriggerTest : public testing::Test {
protected:
    // The quant clock is global. Its value is kept before the body sets it to 1000, which lets
    // tests reason about absolute times, and the destructor restores it after the scene is
    // destroyed.
    TriggerTest() : saved_(eQuantImpl::current)
    {
        scene.Create();
        eQuantImpl::current = 1000;
    }
    ~TriggerTest() override
    {
        scene.Destroy();
        eQuantImpl::current = saved_;
    }

    eTriggers& Table() { return *eTriggers::Get(); }
    eTrigger* Add(const char* name) { return static_cast<eTrigger*>(Table().Item_Create(name)); }
    // One quant of that many milliseconds.
    void Quant(uint32_t ms)
    {
        // The clock moves before the event goes out, so the handlers already see the new time when
        // they decide what is due.
        eQuantImpl::current += ms;
        eEvent(xScene::EVENT_QUANT).Send();
    }
    // Names come in table order, so comparisons with this list also check the positions.
    std::vector<string> Names()
    {
        std::vector<string> names;
        for (int i = 0; i < Table().Size(); ++i)
            names.push_back(Table().Trigger(i)->Id().Name());
        return names;
    }

    xScene::eScene scene;

private:
    uint32_t saved_;
};

TEST_F(TriggerTest, ATriggerWithoutConditionTurnsOnAtTheFirstGameQuantAndRunsOnce)
{
    eComponents components(false);
    eTrigger* plain = Add("Plain");
    eTrigger* again = Add("again");
    again->Autoreset(true);
    EXPECT_EQ(plain->Condition(), nullptr);
    // The editor's scene checks nothing.
    Quant(300);
    EXPECT_FALSE(plain->On());
    scene.GameMode(true);
    Quant(16);
    EXPECT_TRUE(plain->On());
    EXPECT_TRUE(again->On());
    // 40 quanta of 16 ms make 640 ms, more than two check periods of 250 ms. A trigger that ran
    // its action again at a later check would show up in the counts, even the autoreset one, which
    // has no condition that could fail.
    for (int i = 0; i < 40; ++i)
        Quant(16);
    EXPECT_EQ(Action(plain).runs, 1);
    EXPECT_EQ(Action(again).runs, 1);
    EXPECT_TRUE(again->On());
    // Off, it fires again at its next check.
    plain->On(false);
    // 16 quanta of 16 ms are 256 ms, just over one period, so a check falls due wherever the
    // trigger's phase lies.
    for (int i = 0; i < 16; ++i)
        Quant(16);
    EXPECT_EQ(Action(plain).runs, 2);
    // The trigger was added as "Plain": lookup ignores case.
    EXPECT_EQ(eTrigger::Find("PLAIN"), plain);
    EXPECT_EQ(eTrigger::Find("none"), nullptr);
}

TEST_F(TriggerTest, ConditionsAreCheckedFirstAtOnceThenEveryQuarterSecond)
{
    eComponents components;
    eTrigger* watch = Add("watch");
    scene.GameMode(true);
    // The draw that gives the phase: the middle of the period.
    const xRnd::eRandomizer kept = *xRnd::randomizer;
    // Fixing the generator's state makes the phase predictable. The first check comes in this
    // quant at 1010, and the next is due half a period later, at 1135. The generator is restored
    // right after, so other draws are not affected.
    xRnd::randomizer->state = 3507913259u;
    Quant(10);
    *xRnd::randomizer = kept;
    EXPECT_EQ(Condition(watch).checks, 1);
    const uint32_t first = watch->CheckTime();
    EXPECT_EQ(first, eQuantImpl::current + 125);
    // One millisecond at a time: a check at each due time, 250 ms apart.
    std::vector<uint32_t> checked;
    // The clock runs from 1010 to 1810, which takes in the due times 1135, 1385 and 1635.
    for (int i = 0; i < 800; ++i) {
        const int before = Condition(watch).checks;
        Quant(1);
        if (Condition(watch).checks != before)
            checked.push_back(eQuantImpl::current);
    }
    ASSERT_GE(checked.size(), 3u);
    EXPECT_EQ(checked[0], first);
    for (size_t i = 1; i < checked.size(); ++i)
        EXPECT_EQ(checked[i] - checked[i - 1], 250u);
    // A long quant falls behind: the checks catch up one per quant.
    const int before = Condition(watch).checks;
    // The due time advances by 250 from its own last value, not from the current time. At 1810 the
    // next check is due at 1885; after the jump to 2810 the due times 1885, 2135 and 2385 have all
    // passed, and each of the three quants works off one.
    Quant(1000);
    Quant(1);
    Quant(1);
    EXPECT_EQ(Condition(watch).checks - before, 3);
}

TEST_F(TriggerTest, OnOffAutoresetAndDisabledFollowTheirRules)
{
    eComponents components;
    eTrigger* once = Add("once");
    eTrigger* follow = Add("follow");
    follow->Autoreset(true);
    eTrigger* off = Add("off");
    off->Disabled(true);
    scene.GameMode(true);
    Condition(once).holds = Condition(follow).holds = Condition(off).holds = true;
    // 300 ms is longer than a period, so every such quant brings a check whatever phase was drawn.
    Quant(300);
    Quant(300);
    EXPECT_TRUE(once->On());
    EXPECT_TRUE(follow->On());
    EXPECT_FALSE(off->On());
    EXPECT_EQ(Condition(off).checks, 0);
    // Disabled also blocks switching on by hand: the trigger stays off and its action does not
    // run.
    off->On(true);
    EXPECT_FALSE(off->On());
    EXPECT_EQ(Action(off).runs, 0);
    // The condition fails: the autoreset trigger goes off and resets.
    Condition(once).holds = Condition(follow).holds = false;
    Quant(300);
    EXPECT_TRUE(once->On());
    EXPECT_FALSE(follow->On());
    EXPECT_EQ(Condition(follow).resets, 1);
    // Having gone off, the autoreset trigger can fire again when its condition holds, hence two
    // runs; the plain one stayed on throughout and keeps its single run.
    Condition(follow).holds = true;
    Quant(300);
    EXPECT_EQ(Action(once).runs, 1);
    EXPECT_EQ(Action(follow).runs, 2);
}

TEST_F(TriggerTest, EnteringGameModeMakesHiddenEntitiesInactiveAndInitsTheTriggers)
{
    eComponents components;
    eTrigger* a = Add("a");
    xTest::eOpenEntity hidden, shown;
    hidden.Instance(1);
    shown.Instance(2);
    xEntity::Tagged(&hidden, eTag("hidden"), true);
    scene.GameMode(true);
    EXPECT_TRUE(hidden.Inactive());
    EXPECT_FALSE(shown.Inactive());
    EXPECT_EQ(Condition(a).inits, 1);
    xEntity::Tagged(&hidden, eTag("hidden"), false);
}

TEST_F(TriggerTest, AnActionMayAddAndDeleteTriggersWhileTheTableChecks)
{
    eComponents components(false);
    eTrigger* first = Add("first");
    Add("second");
    Add("third");
    // The first deletes itself and the second and adds one: the third is
    // still checked in the same pass, the new one from the next.
    Action(first).then = [this] {
        // Delete takes an index, so each name is looked up just before its deletion.
        Table().Delete(Table().Item_Find("second"));
        Table().Delete(Table().Item_Find("first"));
        Add("added");
    };
    scene.GameMode(true);
    Quant(16);
    EXPECT_EQ(Names(), (std::vector<string>{"third", "added"}));
    // The two deletions move "third" from index 2 to index 0 during the pass, and the pass must
    // still reach it.
    EXPECT_TRUE(eTrigger::Find("third")->On());
    EXPECT_FALSE(eTrigger::Find("added")->On());
    Quant(16);
    EXPECT_TRUE(eTrigger::Find("added")->On());
}

TEST_F(TriggerTest, TheStateListsTheOnNamesAndLoadingThemRunsNoAction)
{
    eComponents components;
    Add("a")->On(true);
    Add("b");
    Add("c d")->On(true);
    const string state = xTest::Written([&](auto& w) { Table().StoreTo(w, xScene::ESP_State); });
    EXPECT_NE(state.find("\"a\""), string::npos) << state;
    EXPECT_NE(state.find("\"c d\""), string::npos) << state;
    EXPECT_EQ(state.find("\"b\""), string::npos) << state;
    EXPECT_EQ(xTest::Written([&](auto& w) { Table().StoreTo(w, xScene::ESP_Map); }), "");
    // Clears the on flags directly, so that a flag seen after loading can only come from the
    // stored text.
    for (int i = 0; i < Table().Size(); ++i)
        Table().Trigger(i)->SetOnBit(false);
    xTest::eConsoleCapture capture;
    const int32_t level = xDebug::dbg_warning_level;
    // The level is set so that the warning about the unknown name reaches the capture, and is put
    // back after the load.
    xDebug::dbg_warning_level = 1;
    xTest::eTextReader in(state + "\"gone\"");
    Table().LoadFrom(in.reader, xScene::ESP_State);
    xDebug::dbg_warning_level = level;
    EXPECT_TRUE(eTrigger::Find("a")->On());
    EXPECT_FALSE(eTrigger::Find("b")->On());
    EXPECT_TRUE(eTrigger::Find("c d")->On());
    // The one run dates from On(true) at the start of the test; a load that went through On would
    // make it two.
    EXPECT_EQ(Action(eTrigger::Find("a")).runs, 1);
    EXPECT_NE(capture.Text().find("Trigger \"gone\" not found"), string::npos) << capture.Text();
}

TEST_F(TriggerTest, RemovingAPrefixTakesTheTriggersWhoseNamesBeginWithIt)
{
    eComponents components;
    // "east/north/x" has the prefix in the middle and "northern" lacks the slash, so both have to
    // survive.
    for (const char* name : {"north/a", "east/north/x", "northern", "north/b/c", "south"})
        Add(name);
    const string prefix = "north/";
    // The event carries a pointer to the string, not a copy, so the string has to live until Send
    // returns.
    const eEventValue<const string> data(&prefix);
    eEvent(eTriggers::EVENT_REMOVE_PREFIXED, &data).Send();
    EXPECT_EQ(Names(), (std::vector<string>{"east/north/x", "northern", "south"}));
    // A default-constructed string is a prefix of every name, so this event empties the table.
    const string all;
    const eEventValue<const string> everything(&all);
    eEvent(eTriggers::EVENT_REMOVE_PREFIXED, &everything).Send();
    EXPECT_TRUE(Names().empty());
}

// Records the names that 13046 announces.
class eRenames : public ::eEventable {
public:
    eRenames() { SetHandler(eTriggers::EVENT_RENAMED); }
    void HandleEvent(eEvent& event) override
    {
        // Copies the text, because the event only points to a string owned by the sender.
        names.push_back(*static_cast<const eEventValue<const string>*>(event.Data())->value);
    }
    std::vector<string> names;
};

TEST_F(TriggerTest, ARenameReplacesTheIdWhereverItIsReferredTo)
{
    eComponents components;
    eTrigger* gate = Add("gate");
    eTrigger* other = Add("other");
    Action(other).target = "gate";
    // The listener has to exist before the rename, or the announcement would be missed.
    eRenames renames;
    Table().Item_Name(gate, "North/Gate");
    EXPECT_EQ(gate->Id(), xHelper::eRemapableId("north/gate"));
    EXPECT_EQ(Action(other).target, xHelper::eRemapableId("north/gate"));
    EXPECT_EQ(renames.names, std::vector<string>{"north/gate"});
    EXPECT_EQ(Table().Item_Find("NORTH/gate"), 0);
    EXPECT_EQ(Table().Item_Find("gate"), -1);
    string exported;
    gate->RIX_Export(&exported, xRix::eValueInfo::ZERO);
    EXPECT_EQ(exported, "(trigger) north/gate");
    // Found as a reference once, by the trigger table's search.
    xHelper::eRemapableId wanted("north/gate");
    // The result is the trigger whose action refers to the id; the trigger that bears the id is
    // not counted as a reference to itself.
    xHelper::eSearchFind find(xHelper::SID_TRIGGER, &wanted, nullptr);
    ASSERT_EQ(find.Process().size(), 1u);
    EXPECT_EQ(find.Results()[0], other);
}

TEST_F(TriggerTest, TheMissionHoldsTheTriggersAndTheirFlags)
{
    eComponents components;
    eTrigger* gate = Add("Gate");
    gate->Autoreset(true);
    // Sets the flag without running the action, unlike On(true).
    gate->SetOnBit(true);
    // Turning an item off through the table is the same state as Disabled, as the checks after
    // loading show.
    Table().Item_Turn(Add("off"), false);
    const string mission = xTest::Written([&](auto& w) { Table().StoreTo(w, xScene::ESP_Mission); });
    Table().Clear();
    xTest::eTextReader in(mission);
    Table().LoadFrom(in.reader, xScene::ESP_Mission);
    ASSERT_EQ(Names(), (std::vector<string>{"gate", "off"})) << mission;
    EXPECT_TRUE(Table().Trigger(0)->Autoreset());
    EXPECT_TRUE(Table().Trigger(0)->On());
    EXPECT_EQ(Action(Table().Trigger(0)).runs, 0);
    EXPECT_TRUE(Table().Trigger(1)->Disabled());
    EXPECT_FALSE(Table().Item_Turn(static_cast<const xRix::eServer*>(Table().Trigger(1))));
    // A merged map's triggers take its prefix.
    Table().Clear();
    // While a prefix is set, names read from the mission are joined to it with a slash: "gate"
    // becomes "north/gate".
    xHelper::SetRemapPrefix("north");
    xTest::eTextReader merged(mission);
    Table().LoadFrom(merged.reader, xScene::ESP_Mission);
    xHelper::SetRemapPrefix("");
    EXPECT_EQ(Names(), (std::vector<string>{"north/gate", "north/off"}));
}

}  // namespace
