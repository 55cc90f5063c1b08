/*
 * Checks waypoints and the set that holds them: the choice of the next waypoint by filter and
 * weight, the search for the previous one, ids and their numbers, storage by group, and painting.
 * Tests add waypoints through the fixture, which links them by name, so a link may lead to a
 * waypoint that does not exist. A set takes ownership of what is inserted, even when it refuses a
 * duplicate, while a removed waypoint goes back to the caller. Random choices are made repeatable
 * by fixing the next draw.
 */
#include "scene/helper/helper_waypoint.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/event_value.h"
#include "loombase/randomizer.h"
#include "render/draw/line.h"
#include "render/device/render_device.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "tests/render/font_fixture.h"
#include "waypoint_support.h"
#include "support/drawn_lines.h"

namespace {

using xHelper::eRemapableId;
using xHelper::xWaypoint::eFilter;
using xHelper::xWaypoint::eTransition;
using xHelper::xWaypoint::eWaypoint;
using xHelper::xWaypoint::eWaypoints;
using xTest::eWaypointTest;

TEST_F(eWaypointTest, WeightsSplitThePicksAndEachChoiceDrawsOnce)
{
    eWaypoint* a = Add("a", {"b", "c"});
    // "b" gets weight 3 and "c", without a filter, counts 1. Of the four possible picks 0, 1 and 2
    // therefore give "b", and 3 gives "c".
    Filter(a, 0, 3);
    const uint32_t total = 4;
    for (uint32_t pick = 0; pick < total; ++pick) {
        xTest::SetPick(pick, total);
        const uint32_t draws = xRnd::randomizer->count;
        EXPECT_EQ(a->GetTransitionFor(nullptr, eRemapableId()), eRemapableId(pick < 3 ? "b" : "c")) << pick;
        EXPECT_EQ(xRnd::randomizer->count, draws + 1);
    }
}

TEST_F(eWaypointTest, TheWayBackIsTakenOnlyWhenNothingElseIsLeft)
{
    eWaypoint* a = Add("a", {"b"});
    // The second argument is the waypoint the walker came from. Here it is also the single way
    // out, so it is taken after all.
    EXPECT_EQ(a->GetTransitionFor(nullptr, "b"), eRemapableId("b"));
    EXPECT_TRUE(Add("end", {})->GetTransitionFor(nullptr, "a").empty());
    // Every filter refuses: back when the way back exists, else nothing.
    eWaypoint* fork = Add("fork", {"x", "y", "back"});
    Filter(fork, 0, 1)->accept = false;
    Filter(fork, 1, 1)->accept = false;
    EXPECT_EQ(fork->GetTransitionFor(nullptr, "back"), eRemapableId("back"));
    EXPECT_EQ(fork->GetTransitionFor(nullptr, "elsewhere"), eRemapableId("back"));  // a way on then
    fork->Transitions().pop_back();
    EXPECT_TRUE(fork->GetTransitionFor(nullptr, "elsewhere").empty());
    // Weights 0 only: no draw, and the result of the way back.
    eWaypoint* zero = Add("zero", {"x", "prev"});
    Filter(zero, 0, 0);
    const uint32_t draws = xRnd::randomizer->count;
    // Coming from "prev", that way is set aside and "x" weighs 0, so there is nothing to draw from
    // and the way back is returned. Coming from "none", "prev" is an ordinary way of weight 1 and
    // is drawn.
    EXPECT_EQ(zero->GetTransitionFor(nullptr, "prev"), eRemapableId("prev"));
    EXPECT_EQ(zero->GetTransitionFor(nullptr, "none"), eRemapableId("prev"));
    zero->Transitions().pop_back();
    EXPECT_TRUE(zero->GetTransitionFor(nullptr, "none").empty());
    EXPECT_EQ(xRnd::randomizer->count, draws + 1);  // only the choice with "prev" as a way on drew
}

TEST_F(eWaypointTest, FiltersAreMadeByTheirExactName)
{
    eTransition t(eRemapableId("b"));
    EXPECT_STREQ(t.FilterName(), "no filter");
    EXPECT_TRUE(t.CreateFilter(xTest::kFilterKind));
    EXPECT_STREQ(t.FilterName(), xTest::kFilterKind);
    EXPECT_EQ(t.Weight(), 1u);
    // Asking for "no filter" removes the present filter and returns false, just as an unknown name
    // does, so the return value tells whether a filter exists afterwards.
    EXPECT_FALSE(t.CreateFilter("no filter"));
    EXPECT_EQ(t.Filter(), nullptr);
    // Unlike ids, filter names are compared with their case.
    EXPECT_FALSE(t.CreateFilter("test.FILTER"));
    EXPECT_FALSE(t.CreateFilter("No Filter"));
    const std::vector<const char*> names = xHelper::xWaypoint::FilterNames();
    ASSERT_FALSE(names.empty());
    EXPECT_STREQ(names.back(), xTest::kFilterKind);
}

TEST_F(eWaypointTest, TheReverseSearchFindsThePreviousWaypointAndEndsOnLoops)
{
    // "missing" has no waypoint behind it; the search has to pass over it and still follow "b".
    Add("a", {"missing", "b"});
    Add("b", {"a", "c"});
    eWaypoint* c = Add("c", {"a"});
    // The search runs from the given start towards this waypoint: a leads to b and b to c, so b
    // comes before c.
    EXPECT_EQ(c->GetReverseTransitionFor(nullptr, "a"), eRemapableId("b"));
    EXPECT_EQ(Set().Find("b")->GetReverseTransitionFor(nullptr, "a"), eRemapableId("a"));
    EXPECT_TRUE(c->GetReverseTransitionFor(nullptr, "nowhere").empty());
    // A → B → A and no way to the target.
    eWaypoint* lone = Add("lone", {});
    // Nothing leads to "lone", while a, b and c form loops. The search has to remember where it
    // has been, or it would not end.
    EXPECT_TRUE(lone->GetReverseTransitionFor(nullptr, "a").empty());
}

TEST_F(eWaypointTest, AChainOfManyWaypointsIsSearchedWithoutDeepCalls)
{
    // Long enough that a search calling itself once per waypoint would risk exhausting the stack.
    constexpr int kLength = 50000;
    for (int i = 0; i < kLength; ++i) {
        auto* w = new eWaypoint;
        w->Id(eRemapableId("w" + std::to_string(i)));
        w->Transitions().emplace_back(eRemapableId("w" + std::to_string(i + 1)));
        Set().Insert(w);
    }
    const eWaypoint* last = Set().Find(eRemapableId("w" + std::to_string(kLength - 1)));
    EXPECT_EQ(last->GetReverseTransitionFor(nullptr, "w0"), eRemapableId("w" + std::to_string(kLength - 2)));
}

TEST_F(eWaypointTest, NumericNamesReserveTheirNumber)
{
    eWaypoint* twelve = Add("12", {});
    EXPECT_TRUE(Set().NumberUsed(12));
    std::vector<string> given;
    for (int i = 0; i < 14; ++i) {
        auto* w = new eWaypoint;
        // A waypoint without an id receives the lowest free number as its name on insertion.
        Set().Insert(w);
        given.push_back(w->Id().Name());
    }
    EXPECT_EQ(std::count(given.begin(), given.end(), "12"), 0);
    EXPECT_EQ(given.front(), "0");
    // Fourteen waypoints take 0 to 11, skip the reserved 12, and end with 13 and 14.
    EXPECT_EQ(given.back(), "14");
    // Beyond the numbers, or beyond 32 bits: ordinary names.
    for (const char* name : {"4096", "99999999999", "4294967308", "-1", "1a"}) {
        Add(name, {});
        EXPECT_FALSE(Set().NumberUsed(4096)) << name;
    }
    EXPECT_EQ(eWaypoints::Number("4095"), 4095);
    // 4294967308 is 2^32 + 12, so a conversion cut to 32 bits would take it for 12.
    EXPECT_EQ(eWaypoints::Number("4294967308"), -1);
    // Removed: the number is free again, and the waypoint nameless.
    Set().Remove(twelve);
    EXPECT_FALSE(Set().NumberUsed(12));
    EXPECT_TRUE(twelve->Id().empty());
    EXPECT_EQ(Set().Find("12"), nullptr);
    // Remove hands the waypoint back, and with its id cleared it can be deleted without a report.
    delete twelve;
}

TEST_F(eWaypointTest, WhenTheNumbersAreUsedUpTheCauseIsReported)
{
    // Uses up every number from 0 to 4095, so the next insertion has none to give.
    for (int i = 0; i < eWaypoints::kIds; ++i)
        Set().Insert(new eWaypoint);
    EXPECT_EQ(Set().size(), size_t(eWaypoints::kIds));
    const string text = xTest::ErrorTextOf([&] { Set().Insert(new eWaypoint); });
    EXPECT_NE(text.find("No waypoint id left: all 4096 numbers are in use"), string::npos) << text;
    EXPECT_EQ(Set().size(), size_t(eWaypoints::kIds));
    // -1 is what Number returns for a name that is no number; it must not turn into an id when the
    // numbers run out.
    EXPECT_EQ(Set().Find("-1"), nullptr);
}

TEST_F(eWaypointTest, ADuplicateIdIsReportedAndTheSecondWaypointDestroyed)
{
    eWaypoint* first = Add("gate", {});
    auto* second = new eWaypoint;
    second->Id(eRemapableId("Gate"));
    // "Gate" and "gate" are the same id. The set destroys the refused waypoint itself, so the test
    // must not delete it.
    const string text = xTest::ErrorTextOf([&] { Set().Insert(second); });
    EXPECT_NE(text.find("waypoint ID must be unique"), string::npos) << text;
    EXPECT_EQ(Set().Find("gate"), first);
    Add("7", {});
    auto* seven = new eWaypoint;
    seven->Id(eRemapableId("7"));
    // Numeric names fail earlier, when their number is reserved, and so have a message of their
    // own.
    const string numeric = xTest::ErrorTextOf([&] { Set().Insert(seven); });
    EXPECT_NE(numeric.find("Can't use waypoint id, it already used"), string::npos) << numeric;
    EXPECT_EQ(Set().size(), 2u);
}

TEST_F(eWaypointTest, AWaypointDestroyedWithItsIdReportsIt)
{
    // Has to exist before the waypoint is deleted, since the report is made from the destructor.
    xTest::eRecordingHandler handler;
    {
        auto* w = new eWaypoint;
        w->Id(eRemapableId("kept"));
        delete w;
    }
    ASSERT_EQ(handler.texts.size(), 1u);
    EXPECT_NE(handler.texts[0].find("Waypoint id should be deallocated before delete"), string::npos);
}

TEST_F(eWaypointTest, GroupsLoadAndStoreInTheirOrder)
{
    xTest::eTextReader in(
        "{group \"A\"}\n"
        "{\"first\" {radius 4} {offsetz 2} {transition \"second\" \"test.filter\" {weight 3}} {transition \"x\"}}\n"
        "{group \"\"}\n"
        "{\"second\" {transition \"first\" \"unknown\" {weight 9}}}\n");
    Set().Load(in.reader);
    const eWaypoint* first = Set().Find("first");
    const eWaypoint* second = Set().Find("second");
    ASSERT_TRUE(first && second);
    // The group was written as "A": tags ignore case, and the stored text has it in lower case.
    EXPECT_EQ(first->Group(), eTag("a"));
    EXPECT_TRUE(second->Group().empty());
    EXPECT_EQ(first->Radius(), 4);
    EXPECT_EQ(first->OffsetZ(), 2);
    ASSERT_EQ(first->Transitions().size(), 2u);
    ASSERT_NE(first->Transitions()[0].Filter(), nullptr);
    EXPECT_EQ(first->Transitions()[0].Filter()->Weight(), 3);
    EXPECT_EQ(first->Transitions()[1].Filter(), nullptr);
    // An unknown kind: the transition without filter, its parameters passed over.
    ASSERT_EQ(second->Transitions().size(), 1u);
    EXPECT_EQ(second->Transitions()[0].Filter(), nullptr);
    ASSERT_EQ(Set().Groups().size(), 1u);

    const string stored = xTest::Written([&](auto& w) { Set().Store(w, nullptr); });
    const size_t atSecond = stored.find("\"second\"");
    const size_t atGroup = stored.find("{group \"a\"}");
    // The opening brace matters: "first" also occurs as the target of the transition of "second",
    // which is stored earlier.
    const size_t atFirst = stored.find("{\"first\"");
    ASSERT_NE(atSecond, string::npos) << stored;
    // Waypoints without a group are written ahead of the first group line, because a group line
    // applies to the waypoints after it.
    EXPECT_LT(atSecond, atGroup) << stored;
    EXPECT_LT(atGroup, atFirst) << stored;
    EXPECT_NE(stored.find("{transition \"second\" \"test.filter\""), string::npos) << stored;
    EXPECT_NE(stored.find("{weight 3}"), string::npos) << stored;
    EXPECT_EQ(stored.find("radius 10"), string::npos) << stored;  // the default is not written

    // What was stored reads back the same.
    Set().Clear();
    xTest::eTextReader again(stored);
    Set().Load(again.reader);
    EXPECT_EQ(xTest::Written([&](auto& w) { Set().Store(w, nullptr); }), stored);
}

TEST_F(eWaypointTest, ARemovedMissionPartTakesItsWaypoints)
{
    Add("north/gate", {});
    Add("south/gate", {});
    // Shorter than the prefix, which ends in a slash, so it stays.
    Add("north", {});
    const string prefix = "north/";
    const eEventValue<const string> data(&prefix);
    // The set listens to the same event as the trigger table, so one event clears a mission part
    // from both.
    eEvent(xHelper::eTriggers::EVENT_REMOVE_PREFIXED, &data).Send();
    EXPECT_EQ(Set().Find("north/gate"), nullptr);
    EXPECT_NE(Set().Find("south/gate"), nullptr);
    EXPECT_NE(Set().Find("north"), nullptr);
    const string all;
    const eEventValue<const string> everything(&all);
    eEvent(xHelper::eTriggers::EVENT_REMOVE_PREFIXED, &everything).Send();
    EXPECT_EQ(Set().size(), 0u);
}

TEST_F(eWaypointTest, TheOffsetLineGoesUpRedOrDownBlue)
{
    xRender::eHeadlessDevice headless;
    xTest::eFontFolder fonts;  // the waypoint's name is rasterised with them
    fonts.Both();
    eWaypoint* w = Add("w", {});
    w->Position(Vec3(3, 4, 0));
    xTest::eDrawnLines drawn(headless.Device());
    // Each call paints once and returns the lines recorded, so every offset can be checked by
    // itself.
    const auto lines = [&] {
        w->Paint();
        return drawn();
    };
    // With the offset still at 0 no line is drawn.
    EXPECT_TRUE(lines().empty());
    w->OffsetZ(-2);
    const auto down = lines();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].color, xTest::Argb(xColors::BLUE));
    // The line runs from the waypoint's position to the offset point, so its height difference
    // equals the offset, sign included.
    EXPECT_FLOAT_EQ(down[0].to[2] - down[0].from[2], -2);
    w->OffsetZ(1);
    EXPECT_EQ(lines()[0].color, xTest::Argb(xColors::RED));
    // Position leaves the offset out, while ExtractPosition adds it to the height.
    EXPECT_FLOAT_EQ(w->ExtractPosition().z - w->Position().z, 1);
}

}  // namespace
