/*
 * Exercises how zones decide what stands in them and how polygon zones are edited, drawn on the
 * ground and saved. Circle and polygon tests build a zone and place entities by position and
 * radius, then ask the zone; the concave tests also go below it, to the outline and box check.
 * Editing and drawing are judged by the index or the line count that comes back. The storing test
 * goes through the mission's zone set, writing it to text and loading that text into the emptied
 * set.
 */
#include "scene/helper/helper_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/object_type.h"
#include "render/draw/line.h"
#include "render/device/render_device.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/helper/helper_zone_concave.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "zone_support.h"
#include "support/drawn_lines.h"

namespace {

using xHelper::eZonePolygonal;
using xTest::eZoneTest;

// Tells which shape class a zone built from its points, since a right answer from Inside alone
// would not show the kind.
const char* AreaKind(const xHelper::eZone& zone) { return zone.Area()->ClassName(); }

TEST_F(eZoneTest, ACircleHoldsWhatTouchesIt)
{
    // An entity is held when its distance from the centre is within the two radii together, here 2
    // + 1 = 3: near is 2.5 away, far is 3.5.
    const auto zone = Circle(10, 10, 2);
    xEntity::eEntity* near = Place(12.5f, 10);
    xEntity::eEntity* far = Place(13.5f, 10);
    EXPECT_FLOAT_EQ(xEntity::Radius(near), 1);
    EXPECT_TRUE(zone->Inside(near));
    EXPECT_FALSE(zone->Inside(far));
    EXPECT_FALSE(zone->Inside(nullptr));
    // A passenger counts where its carrier stands, inactive or not.
    near->CreateSkeleton();
    xEntity::eEntity* passenger = Place(50, 50);
    { xEntity::eLinking link(xEntity::UT_PLAIN, passenger, near->Skeleton()); }
    ASSERT_EQ(xEntity::Uplink(passenger), near);
    // Linked, the passenger is put far outside the circle again, so a true answer below can come
    // only from where its carrier stands.
    Move(passenger, 50, 50);
    passenger->Inactive(true);
    EXPECT_TRUE(zone->Inside(passenger));
    // Being inactive is overlooked for a passenger but not for an entity standing by itself.
    near->Inactive(true);
    EXPECT_FALSE(zone->Inside(near));
    // The area is kept until UpdateArea.
    zone->Radius(5);
    EXPECT_FALSE(zone->Inside(far));
    // The rebuilt area reaches 5 + 1 = 6, so far at 3.5 is now held; a changed radius has no
    // effect on Inside before this call.
    zone->UpdateArea();
    EXPECT_TRUE(zone->Inside(far));
}

TEST_F(eZoneTest, ASquareIsConvexEitherWayRound)
{
    const auto clockwise = Polygon({Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
    const auto counter = Polygon({Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    // Convex answers true for the clockwise order only, yet both orders get the convex area class
    // and must hold the same entities.
    EXPECT_TRUE(clockwise->Convex());
    EXPECT_FALSE(counter->Convex());  // the editor's colours still tell them apart
    EXPECT_STREQ(AreaKind(*clockwise), "ePolygon2");
    EXPECT_STREQ(AreaKind(*counter), "ePolygon2");
    xEntity::eEntity* inside = Place(0.5f, 0.5f, 0.1f);
    xEntity::eEntity* outside = Place(3, 3, 0.5f);
    for (const eZonePolygonal* zone : {clockwise.get(), counter.get()}) {
        EXPECT_TRUE(zone->Inside(inside));
        EXPECT_FALSE(zone->Inside(outside));
    }
}

TEST_F(eZoneTest, AConcaveZoneTestsTheFootprintItself)
{
    // An L: the notch at (1.5, 1.5) is outside.
    const auto zone = Polygon({Vec2(0, 0), Vec2(0, 2), Vec2(1, 2), Vec2(1, 1), Vec2(2, 1), Vec2(2, 0)});
    EXPECT_FALSE(zone->Convex());
    EXPECT_STREQ(AreaKind(*zone), "eConcave2");
    xEntity::eEntity* entity = Place(0.5f, 0.5f, 0.1f);
    EXPECT_TRUE(zone->Inside(entity));
    Move(entity, 1.6f, 1.6f);
    EXPECT_FALSE(zone->Inside(entity));
    // From (1.6, 1.6) the notch's edges at x = 1 and y = 1 are each 0.6 away: the earlier radius
    // of 0.1 falls short, 0.7 reaches them.
    entity->Scale(2 * 0.7f);  // an edge within the radius
    EXPECT_TRUE(zone->Inside(entity));
}

TEST_F(eZoneTest, AConcaveOutlineMeetsABoxWhereTheyShareAPoint)
{
    // The L of the test above, its notch from (1, 1) to (2, 2).
    xGeometry::eConcave2 outline;
    outline.Set({Vec2(0, 0), Vec2(0, 2), Vec2(1, 2), Vec2(1, 1), Vec2(2, 1), Vec2(2, 0)}, Vec2(0, 0));
    const struct {
        Vec2 min, max;
        bool meets;
    } boxes[] = {
        {Vec2(0.2f, 0.2f), Vec2(0.4f, 0.4f), true},   // wholly inside: no edge in it
        {Vec2(1.2f, 1.2f), Vec2(1.8f, 1.8f), false},  // in the notch
        {Vec2(-1, -1), Vec2(3, 3), true},             // the whole outline inside the box
        {Vec2(2, 0.2f), Vec2(3, 0.8f), true},         // touching an edge from outside
        {Vec2(0.9f, 1.5f), Vec2(1.1f, 1.6f), true},   // across an inner edge
        {Vec2(1.05f, 1.05f), Vec2(3, 1.05f), false},  // a flat box just over the notch's floor
        {Vec2(3, 3), Vec2(4, 4), false},
        {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), true},   // a point
    };
    // No single check settles all the cases: a box inside the outline crosses no edge, one around
    // it has no corner in the outline, and a flat or point box has no area. Touching counts as
    // meeting.
    for (const auto& box : boxes)
        EXPECT_EQ(xHelper::ConcaveTouches(outline, xGeometry::eBox2{box.min, box.max}), box.meets)
            << box.min.x << "," << box.min.y << " " << box.max.x << "," << box.max.y;
    // An outline without points meets nothing, even a box around the origin.
    EXPECT_FALSE(xHelper::ConcaveTouches(xGeometry::eConcave2(), xGeometry::eBox2{Vec2(-9, -9), Vec2(9, 9)}));
}

TEST_F(eZoneTest, TheConcaveAreaMovesButIsNotTransformed)
{
    xGeometry::eBoundingTemplate<xGeometry::eConcave2> area;
    area.Set({Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)}, Vec2(0, 0));
    std::unique_ptr<xGeometry::eBoundingObject> copy(area.Clone());
    copy->Xform(Vec3(5, 0, 0));
    EXPECT_EQ(copy->Shape().second, &xGeometry::type_eConcave2);
    // The copy moved by 5 along x, so (5.2, 0.2) is (0.2, 0.2) in the triangle's first place,
    // which is inside.
    EXPECT_TRUE(static_cast<xGeometry::eConcave2&>(
                    static_cast<xGeometry::eBoundingTemplate<xGeometry::eConcave2>&>(*copy)).Inside(Vec2(5.2f, 0.2f)));
    // Only a shift is supported for this shape; a full matrix ends in an error, even the identity.
    EXPECT_NE(xTest::ErrorTextOf([&] { copy->Xform(Matrix34::ID); }).find("xGeometry::Xform(eConcave2, Matrix34) not found"),
              string::npos);
}

TEST_F(eZoneTest, PointsGoBetweenTheNearestAndItsNearerNeighbour)
{
    auto zone = Polygon({});
    zone->Position(Vec3(10, 0, 0));
    // AddPoint takes a world point, stores it relative to the zone's position and returns the
    // index it was given. With the zone at x = 10, world x 12 is stored as 2.
    EXPECT_EQ(zone->AddPoint(Vec2(10, 0)), 0);
    EXPECT_EQ(zone->AddPoint(Vec2(12, 0)), 0);  // one point: before it
    ASSERT_EQ(zone->Points().size(), 2u);
    EXPECT_FLOAT_EQ(zone->Points()[0].x, 2);
    // The square (10,0) (10,4) (14,4) (14,0) in world points.
    const std::vector<Vec2> square = {Vec2(0, 0), Vec2(0, 4), Vec2(4, 4), Vec2(4, 0)};
    // Nearest (10,4), exactly halfway between its neighbours: before the next.
    zone->Points() = square;
    // Both neighbours of (10,4) are at squared distance 10 from (11,3), and the tie goes to the
    // next one, so the point lands at 1 + 1 = 2.
    EXPECT_EQ(zone->AddPoint(Vec2(11, 3)), 2);
    // Nearest (14,4), nearer its previous than its next: at its own index.
    zone->Points() = square;
    // Squared distances are 9.25 to the previous point and 21.25 to the next, so the new point
    // takes index 2 and pushes (14,4) on.
    EXPECT_EQ(zone->AddPoint(Vec2(13, 4.5f)), 2);
    EXPECT_FLOAT_EQ(zone->Points()[2].x, 3);
    // Nearest (10,0), nearer its next (10,4) than its previous: before the next.
    zone->Points() = square;
    // The previous point of index 0 wraps round to (14,0), at squared distance 13.25 against 9.25
    // for the next.
    EXPECT_EQ(zone->AddPoint(Vec2(10.5f, 1)), 1);
    const struct {
        const char* name;
        int number;
    } names[] = {{"point0", 0}, {"point12", 12}, {"point", -1}, {"points", -1}, {"Point1", -1}, {"poin1", -1}};
    // A name needs the exact lower-case prefix and a number after it; otherwise the answer is -1,
    // which is no valid index.
    for (const auto& n : names)
        EXPECT_EQ(eZonePolygonal::PointNo(n.name), n.number) << n.name;
    EXPECT_EQ(eZonePolygonal::PointPath(7), "point7");
}

// An area of a kind that the geometry tables meet nowhere.
class eStrangeArea : public xGeometry::eBoundingObject {
public:
    eBoundingObject* Clone() const override { return new eStrangeArea; }
    void CopyTo(eBoundingObject*) const override {}
    eShape Shape() override { return eShape(&placement, &xGeometry::type_Matrix34); }
    void Xform(const Matrix34&) override {}
    void Xform(const Vec3&) override {}
    Matrix34 placement = Matrix34::ID;
};

TEST_F(eZoneTest, AnAreaTheTablesDoNotKnowHoldsNothing)
{
    xTest::eThrowingHandlerGuard guard;
    const eStrangeArea area;
    // The circle covers the origin, where the placement lies, so the false answer comes from the
    // unmatched kinds and not from distance.
    EXPECT_FALSE(xHelper::AreaTouches(area, xGeometry::eCircle2{Vec2(0, 0), 100}));
}

class eOpenPolygon : public eZonePolygonal {
public:
    using eZonePolygonal::PaintGroundLine;
};

TEST_F(eZoneTest, GroundDrawingsTakeBoundedSegments)
{
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    const auto circle = [&](float r) {
        {
            // The inner scope ends the liner before the drawn lines are counted.
            const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
            xHelper::DrawGroundedCircle(Vec3(0, 0, 0), r, xColors::GREEN, liner, 0.15f);
        }
        return drawn().size();
    };
    EXPECT_EQ(circle(3), 15u);
    EXPECT_EQ(circle(10), 31u);
    // The segment count grows with the radius but stops at 4096, so a huge circle stays bounded; a
    // radius that is not finite draws nothing.
    EXPECT_EQ(circle(1e9f), 4096u);
    EXPECT_EQ(circle(std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(circle(std::numeric_limits<float>::infinity()), 0u);

    const eOpenPolygon polygon;
    const auto line = [&](Vec2 a, Vec2 b) {
        polygon.PaintGroundLine(a, b, xColors::GREEN);
        return drawn();
    };
    // A line is cut in steps of 2 with the rest as the last segment: 5 gives 2, 2 and 1.
    const auto five = line(Vec2(0, 0), Vec2(5, 0));
    ASSERT_EQ(five.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(five[i].to[0] - five[i].from[0], i < 2 ? 2.0f : 1.0f) << i;
    // A line of no length still gives one segment, while a NaN end gives none.
    EXPECT_EQ(line(Vec2(0, 0), Vec2(0, 0)).size(), 1u);
    EXPECT_EQ(line(Vec2(0, 0), Vec2(1e12f, 0)).size(), 4097u);
    EXPECT_TRUE(line(Vec2(0, 0), Vec2(std::numeric_limits<float>::quiet_NaN(), 0)).empty());
}

TEST_F(eZoneTest, APolygonCountIsCheckedBeforeItSizesThePoints)
{
    auto zone = static_cast<eZonePolygonal*>(AddMission("poly", "p"));
    zone->Points() = {Vec2(1, 2), Vec2(3, 4), Vec2(5, 6)};
    const string stored = xTest::Written([&](auto& w) { Mission().StoreTo(w, xScene::ESP_Mission); });
    EXPECT_NE(stored.find("{count 3}"), string::npos) << stored;
    EXPECT_NE(stored.find("point2"), string::npos) << stored;
    // Emptying the set makes sure that what is checked next came from the text; zone must not be
    // used from here on.
    Mission().Clear();
    xTest::eTextReader in(stored);
    Mission().LoadFrom(in.reader, xScene::ESP_Mission);
    ASSERT_EQ(Mission().Size(), 1);
    const auto* loaded = static_cast<const eZonePolygonal*>(Mission().Zone(0));
    ASSERT_EQ(loaded->Points().size(), 3u);
    EXPECT_FLOAT_EQ(loaded->Points()[2].y, 6);

    Mission().Clear();
    // The text has a count but no points, so the error has to come from the count's own range, 0
    // to 1024.
    xTest::eTextReader huge("{\"poly\" {id \"p\"} {count 100000000}}");
    const string text = xTest::ErrorTextOf([&] { Mission().LoadFrom(huge.reader, xScene::ESP_Mission); });
    EXPECT_NE(text.find("point count 100000000 is not within 0 to 1024"), string::npos) << text;
}

}  // namespace
