// Track segments: their paths as trajectories, the switch, the broken
// state, the scene's list, editor snapping and the definition's checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/set.h"
#include "features/railway.h"
#include "railway_fixture.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/pp/pp_trajectory.h"
#include "scene/view/view.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "scene/view/view_sprite.h"
#include "support/sdl_text.h"
#include "support/drawn_lines.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using Railway = xFeaturesTest::RailwayFixture;
using xFeaturesTest::eOpenEntity;

// The tests build track segments from short definition texts through the fixture's Segment and
// Straight, then ask each segment for its trajectory, distances, views or stored keys. An entity
// stands behind each segment in the fixture's list, so segments.back() is the entity of the one
// built last, and notifications such as NC_Spawn and NC_Paint are sent to it. Tests that must
// prepare an entity before its spawn pass false as the last argument of Segment and send NC_Spawn
// themselves. The switch text below serves several tests: path 0 is the straight from point 0 to
// point 1, and path 1 the arc through points 0, 2 and 3.
constexpr const char* kSwitch = "{linkpoint 0 0} {linkpoint 10 0} {linkpoint 7.0710678 2.9289322} "
                                "{linkpoint 10 10} {path 0 1} {path 0 2 3}";

// With the quarter turn, local (x, y) lands at world (5 - y, 5 + x): the arc's middle (7.071,
// 2.929) becomes (2.071, 12.071) and its end (10, 10) becomes (-5, 15).
TEST_F(Railway, PathsBecomeLinesAndArcsThroughTheirPointsInWorldCoordinates)
{
    // Turned a quarter to the left at (5, 5): local x goes to world y.
    const struct {
        const char* text;
        Vec2 start, middle, end;
    } cases[] = {
        {"{linkpoint 0 0} {linkpoint 10 0} {path 0 1}", {5, 5}, {5, 10}, {5, 15}},
        // A quarter circle about (0, 10) locally, through its middle point.
        {"{linkpoint 0 0} {linkpoint 7.0710678 2.9289322} {linkpoint 10 10} {path 0 1 2}",
         {5, 5}, {2.0710678f, 12.0710678f}, {-5, 15}},
        // Three points on a line have no circle: the line from the first to the third.
        {"{linkpoint 0 0} {linkpoint 4 0} {linkpoint 10 0} {path 0 1 2}", {5, 5}, {5, 9}, {5, 15}},
    };
    for (const auto& c : cases) {
        eRailway* segment = Segment(c.text, 5, 5, 1.5707964f);
        const xPather::xTrajectory::eBasic* path = segment->Trajectory();
        ASSERT_NE(path, nullptr) << c.text;
        Vec2 p, nearest;
        // The parameter runs from 0 at the path's first point to 1 at its last, whatever the
        // length.
        path->GetPosition(0, p);
        EXPECT_NEAR(p.x, c.start.x, 1e-4f) << c.text;
        EXPECT_NEAR(p.y, c.start.y, 1e-4f) << c.text;
        path->GetPosition(1, p);
        EXPECT_NEAR(p.x, c.end.x, 1e-4f) << c.text;
        EXPECT_NEAR(p.y, c.end.y, 1e-4f) << c.text;
        EXPECT_NEAR(segment->SqrDistance(c.middle, nearest), 0, 1e-5f) << c.text;
        // For the lines this point lies 3 beyond the end, so the distance must stop at the end
        // point and not follow the endless line. For the arc, whose centre is (-5, 5) in the
        // world, it lies 13 from the centre against a radius of 10. Both give 3 squared, 9.
        EXPECT_NEAR(segment->SqrDistance(c.end + Vec2(0, 3), nearest), 9, 1e-3f) << c.text;
    }
}

// ActivePath(-1) asks for the other path, and a number asks for that path. A segment with a single
// path stays at 0 either way.
TEST_F(Railway, ASwitchTurnsOnlyWithoutWheelsetsAndAPlainSegmentStays)
{
    eRailway* turnout = Segment(kSwitch, 0, 0);
    eRailway* plain = Straight(0, 20, 10);
    turnout->ActivePath(-1);
    plain->ActivePath(-1);
    EXPECT_EQ(turnout->ActivePath(), 1);
    EXPECT_EQ(plain->ActivePath(), 0);
    Vec2 nearest;
    // (10, 10) lies on the arc alone, so a distance of zero shows that the active path is the one
    // measured.
    EXPECT_NEAR(turnout->SqrDistance(Vec2(10, 10), nearest), 0, 1e-5f);

    turnout->Used(true);
    // The switch stands at 1 and both requests would take it to 0, so 1 afterwards means that each
    // was ignored while the segment was in use.
    turnout->ActivePath(-1);
    turnout->ActivePath(0);
    EXPECT_EQ(turnout->ActivePath(), 1);
    turnout->Used(false);
    turnout->ActivePath(-1);
    EXPECT_EQ(turnout->ActivePath(), 0);
    EXPECT_NEAR(turnout->SqrDistance(Vec2(10, 0), nearest), 0, 1e-5f);
    // Out of range is clamped to the paths there are.
    turnout->ActivePath(7);
    plain->ActivePath(7);
    EXPECT_EQ(turnout->ActivePath(), 1);
    EXPECT_EQ(plain->ActivePath(), 0);
}

// Without a trajectory SqrDistance answers 1e38, so a broken segment loses to any real one when a
// caller looks for the nearest track.
TEST_F(Railway, ABrokenSegmentOffersNoTrajectoryUntilMended)
{
    eRailway* segment = Segment("{linkpoint 0 0} {linkpoint 10 0} {path 0 1} {broken 1}", 0, 0);
    Vec2 nearest;
    EXPECT_EQ(segment->Trajectory(), nullptr);
    EXPECT_EQ(segment->SqrDistance(Vec2(5, 0), nearest), 1e38f);
    segment->Broken(false);
    EXPECT_NEAR(segment->SqrDistance(Vec2(5, 1), nearest), 1, 1e-5f);
    EXPECT_NEAR(nearest.x, 5, 1e-5f);
}

// A plain view of a name.
class eNamedView : public eView {
public:
    explicit eNamedView(const char* name) { Name(eTag(name)); }
    // The new view has an empty name, so it doesn't answer to the name of the view it was asked
    // from.
    eResource* NewObject(unsigned long) const override { return new eNamedView(""); }
};

TEST_F(Railway, TheViewsShowTheActivePathOrTheBrokenState)
{
    // Left unspawned until the four views are on the skeleton, so that they are there to be
    // switched when NC_Spawn arrives.
    eRailway* turnout = Segment(kSwitch, 0, 0, 0, false);
    eOpenEntity& entity = segments.back();
    entity.CreateSkeleton();
    for (const char* name : {"right", "left", "working", "broken"})
        entity.Skeleton()->AddView(new eNamedView(name));
    // right, left, working, broken
    auto shown = [&] {
        std::string text;
        for (const eView* view : entity.Skeleton()->Views())
            text += view->Flag(eView::F_VISIBLE) ? "1" : "0";
        return text;
    };
    NC_Spawn().Send(&entity);
    // Only the two path views are checked here; the other two are checked once Broken has been
    // called.
    EXPECT_EQ(shown().substr(0, 2), "10");
    turnout->Broken(true);
    EXPECT_EQ(shown(), "0001");
    turnout->Broken(false);
    // Mending brings back the view of the active path, "right" for path 0, while "working" stays
    // hidden on this switch.
    EXPECT_EQ(shown(), "1000");
    turnout->ActivePath(1);
    EXPECT_EQ(shown(), "0100");
}

// A sprite view whose sprite stands about the axis point.
eSpriteView* SpriteView(int x, int y)
{
    auto* view = new eSpriteView;
    xTest::eTextReader in("{sprite \"rails\"}");
    view->Load(in.reader);
    view->Sprite()->Axis({x, y});
    return view;
}

// The axis is subtracted from each point: with the axis at (3, -2), (0, 0) becomes (-3, 2) and
// (10, 5) becomes (7, 7). An entity without a skeleton keeps its points as written.
TEST_F(Railway, APrototypesLinkPointsAreTakenFromTheAxisOfItsFirstSprite)
{
    const xRender::eHeadlessDevice headless;
    constexpr const char* kLine = "{linkpoint 0 0} {linkpoint 10 5} {path 0 1}";
    // The skeleton's first sprite: a bone's own views come before its children's.
    eOpenEntity& drawn = segments.emplace_back();
    drawn.CreateSkeleton();
    // This view comes before the sprites but is none itself, so the search has to pass over it.
    drawn.Skeleton()->AddView(new eNamedView("working"));
    xBone::eBone* first = xFeaturesTest::NamedBone("first", drawn.Skeleton());
    // The inner bone gets its sprite before its parent does, so taking (50, 50) would show that
    // children were searched ahead of the bone's own views.
    xFeaturesTest::NamedBone("inner", first)->AddView(SpriteView(50, 50));
    first->AddView(SpriteView(3, -2));
    xFeaturesTest::NamedBone("second", drawn.Skeleton())->AddView(SpriteView(70, 70));
    eOpenEntity& plain = segments.emplace_back();
    const struct {
        eOpenEntity* entity;
        Vec2 start, end;
    } cases[] = {{&drawn, {-3, 2}, {7, 7}}, {&plain, {0, 0}, {10, 5}}};
    for (const auto& c : cases) {
        auto* segment = new eRailway;
        // The segment joins its entity before it loads, because the axis is found through the
        // entity's skeleton while the points are read.
        c.entity->ExtenderAdd(segment);
        xTest::eTextReader in(kLine);
        segment->Load(in.reader);
        ASSERT_EQ(segment->Shape().linkPoints.size(), 2u);
        EXPECT_NEAR(segment->Shape().linkPoints[0].x, c.start.x, 1e-6f);
        EXPECT_NEAR(segment->Shape().linkPoints[0].y, c.start.y, 1e-6f);
        EXPECT_NEAR(segment->Shape().linkPoints[1].x, c.end.x, 1e-6f);
        EXPECT_NEAR(segment->Shape().linkPoints[1].y, c.end.y, 1e-6f);
    }
    // An instance reading its stored keys leaves the shared points as they are.
    auto* prototype = static_cast<eRailway*>(drawn.ExtenderFind("railway"));
    eOpenEntity& placed = segments.emplace_back();
    placed.MakeInstance(&drawn, 0);
    ASSERT_FALSE(placed.Raw());
    auto* instance = new eRailway;
    placed.ExtenderAdd(instance);
    instance->MakeInstance(prototype, 0);
    ASSERT_EQ(&instance->Shape(), &prototype->Shape());
    xTest::eTextReader keys("{activepath 0}");
    instance->Load(keys.reader);
    // The shape is shared, so taking the axis off a second time would move the prototype's point
    // from -3 to -6.
    EXPECT_NEAR(prototype->Shape().linkPoints[0].x, -3, 1e-6f);
}

TEST_F(Railway, TheSceneListsSpawnedSegmentsWithPathsInSpawnOrder)
{
    // The names run against the order: this segment is spawned first and so stands at list[0].
    eRailway* second = Straight(0, 0, 10);
    // It has a point but no path, so it is spawned and still not listed.
    Segment("{linkpoint 0 0}", 0, 0);
    eRailway* first = Segment(kSwitch, 0, 0, 0, false);
    NC_Spawn().Send(&segments.back());
    ASSERT_NE(eRailway::eBase::SE_Find(), nullptr);
    // Held by reference, so the size read after pop_back shows the entity's destruction taking its
    // segment off the list.
    const auto& list = eRailway::eBase::SE_Find()->segments;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], second);
    EXPECT_EQ(list[1], first);
    segments.pop_back();
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(Railway, EditorPlacementSnapsLinkPointsCloserThanTwenty)
{
    // The fixed segment ends at x = 10. The moved one begins at 25 and is pulled to 10, or begins
    // at 35 and stays there.
    for (const float gap : {15.0f, 25.0f}) {
        Straight(0, 0, 10);
        eRailway* moved = Straight(10 + gap, 0, 10);
        NC_EditorPlacement().Send(&segments.back());
        const float expected = gap < 20 ? 10 : 10 + gap;
        EXPECT_NEAR(segments.back().Position().x, expected, 1e-5f) << gap;
        // The world points have to follow the entity's new position, or the track would still lie
        // where it was before the snap.
        EXPECT_NEAR(moved->WorldPoints()[0].x, expected, 1e-5f) << gap;
        // The first round leaves a segment from 10 to 20. Kept, its end would be only 15 from the
        // next round's start at 35 and would pull it in.
        segments.clear();
    }
}

TEST_F(Railway, KeysAreStoredWhenTheyDifferAndInstancesShareTheShape)
{
    eRailway* prototype = Segment(kSwitch, 0, 0, 0, false);
    prototype->ActivePath(1);
    prototype->Broken(true);
    const std::string text = xTest::Written([&](auto& w) { prototype->Store(w, nullptr); });
    EXPECT_NE(text.find("activepath 1"), std::string::npos) << text;
    EXPECT_NE(text.find("broken"), std::string::npos) << text;
    eRailway instance;
    instance.MakeInstance(prototype, 0);
    // The addresses are compared: the definition is shared, while the active path and the broken
    // state are values of each instance.
    EXPECT_EQ(&instance.Shape(), &prototype->Shape());
    EXPECT_EQ(instance.ActivePath(), 1);
    EXPECT_TRUE(instance.Broken());
    const std::string fresh = xTest::Written([&](auto& w) { Straight(0, 0, 1)->Store(w, nullptr); });
    EXPECT_EQ(fresh.find("activepath"), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find("broken"), std::string::npos) << fresh;
}

TEST_F(Railway, WithTheSettingTheActivePathIsDrawnInStretchesOfTen)
{
    eRailway* segment = Straight(0, 0, 25);
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    // The search is given the type as well as the name, and the cast to a bool setting relies on
    // that.
    auto* setting = static_cast<xSet::eSet<bool>*>(xSet::Search("v_rails", &typeid(bool)));
    ASSERT_NE(setting, nullptr);
    NC_Paint().Send(&segments.back());
    EXPECT_TRUE(drawn().empty());
    *setting = true;
    NC_Paint().Send(&segments.back());
    const std::vector<xTest::eSegment> lines = drawn();
    // A length of 25 gives stretches from 0 to 10, 10 to 20 and 20 to 25, the last one cut short
    // at the track's end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].color, 0xFFFF0000u);  // red at the start
    EXPECT_EQ(lines[1].color, 0xFF00FF00u);  // every other stretch green
    EXPECT_NEAR(lines[2].from[0], 20, 1e-4f);
    EXPECT_NEAR(lines[2].to[0], 25, 1e-4f);
    // The colour is laid out as ARGB: the low byte is blue, and the byte 16 bits up is red.
    EXPECT_GT(lines[2].color & 0xFFu, (lines[2].color >> 16) & 0xFFu);  // turning blue
    segment->Broken(true);
    NC_Paint().Send(&segments.back());
    EXPECT_TRUE(drawn().empty());
    *setting = false;
}

TEST_F(Railway, BadDefinitionsAreErrors)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{linkpoint 0 0} {linkpoint 1 0} {path 0 1} {path 1 0} {path 0 1}", "Too many paths for railway segment!"},
        {"{linkpoint 0 0} {linkpoint 1 0} {path 0 2}", "Invalid LinkPoint number!"},
        {"{linkpoint 0 0} {linkpoint 1 0} {path 0 -1}", "Invalid LinkPoint number!"},
        // 256 would be point 0 in eight bits.
        {"{linkpoint 0 0} {linkpoint 1 0} {path 1 256}", "Invalid LinkPoint number!"},
    };
    for (const auto& c : cases) {
        // The message must begin with the expected text, and more may follow it. The segment isn't
        // spawned, so the error comes from reading the definition.
        const std::string text = xTest::ErrorTextOf([&] { Segment(c.text, 0, 0, 0, false); });
        EXPECT_EQ(text.find(c.error), 0u) << c.text << ": " << text;
    }
}

}  // namespace
