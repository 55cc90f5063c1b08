// The selection pieces that go by mission zones and waypoints: the "zone"
// gatherer and term, the "waypoint" sort, and the selection filter on a
// waypoint transition.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "scene/helper/helper_selection_zones.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/spatial/spatial_extender.h"
#include "selection_support.h"
#include "support/throwing_handler.h"

namespace {

using namespace xHelper::xSelection;
using xEntity::eEntity;
using xHelper::eSelector;

// Gives each test a selector with the default engine, and helpers that put zones and spatial areas
// into global storage.
class SelectionByPlace : public xTest::eSelectionTest {
protected:
    // The value is global, so it is saved before it is overwritten and put back by the destructor.
    // Otherwise later tests in the same process would run with 1000.
    SelectionByPlace() : saved_(eQuantImpl::current)
    {
        eQuantImpl::current = 1000;
        selector.Init(eSelector::eS_Source, "");
    }
    ~SelectionByPlace() override { eQuantImpl::current = saved_; }

    // The kind decides the class that is created. Callers cast the result to that class, so the
    // kind and the cast must agree.
    xHelper::eZone* Zone(const char* kind, const char* id)
    {
        auto* zone = static_cast<xHelper::eZone*>(xHelper::eMissionZones::Get()->Item_Create(kind));
        zone->Id(xHelper::eRemapableId(id));
        return zone;
    }

    // An area of the kind in the main storage, owned by the entity; taken
    // out again with the test.
    template <class Shape>
    void File(xEntity::eEntity* owner, const Shape& shape, uint32_t kind = 1)
    {
        // The shape is copied to the heap because the area refers to it by pointer and outlives
        // the caller's temporary.
        auto& bound = static_cast<Shape&>(*shapes_.emplace_back(new Shape(shape)));
        // Adding to the end of a deque leaves existing elements where they are, so references to
        // areas filed earlier stay valid. A vector could move them.
        xSpatial::eArea& area = areas_.emplace_back(*xSpatial::MainStorage(), &bound, kind, 0);
        area.Setup(owner, 0);
        area.Insert(-1);
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the storage has let go of the areas while they
        // and their shapes still exist.
        for (xSpatial::eArea& area : areas_)
            area.Remove();
    }

    eSelector selector;
    xTest::eThrowingHandler errors;

private:
    uint32_t saved_;
    // Declared before the areas and so destroyed after them, which keeps each shape alive as long
    // as the area that points to it.
    std::deque<std::unique_ptr<xGeometry::eBoundingObject>> shapes_;
    std::deque<xSpatial::eArea> areas_;
};

TEST_F(SelectionByPlace, TheZoneGathererTakesItsActorsAndTheTermTestsPositions)
{
    auto* circle = static_cast<xHelper::eZoneCircle*>(Zone("circle", "pond"));
    circle->Position(Vec3(0, 0, 0));
    circle->Radius(5);
    auto* poly = static_cast<xHelper::eZonePolygonal*>(Zone("poly", "yard"));
    // An L: concave, which the geometry tables cannot test.
    poly->Points() = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 2), Vec2(2, 2), Vec2(2, 10), Vec2(0, 10)};
    // The points are assigned directly, so the zone is told to work out its area afterwards.
    poly->UpdateArea();

    // (1, 1) is about 1.41 from the pond's centre and (1, 1.5) about 1.80, both within the radius
    // of 5 and also inside the L. (6, 6) is about 8.49 away and (20, 20) farther still.
    eEntity* inside = Actor(Place(1, 1), 3);
    eEntity* outside = Actor(Place(20, 20), 4);
    eEntity* plainIn = Place(1, 1.5f);
    eEntity* corner = Place(6, 6);  // in the L's bounds, not in the L
    (void)outside;

    eGroup* group = Group(Advanced(selector), {"zone"});
    static_cast<eSG_Zone*>(group->gatherers.Item(0))->zone = xHelper::eRemapableId("pond");
    // The zone's members, in the zone cache's order.
    EXPECT_EQ(selector.Entities(), (eEntities{inside, plainIn}));
    EXPECT_EQ(selector.Actors(), (eEntities{inside}));
    static_cast<eSG_Zone*>(group->gatherers.Item(0))->zone = xHelper::eRemapableId("nowhere");
    EXPECT_TRUE(selector.Entities().empty());

    // With "all" as the gatherer, the zone term alone decides who stays.
    group->gatherers.Clear();
    group->gatherers.Item_Create("all");
    auto* term = Term<eSF_Zone>(group->include, "zone");
    term->zone = xHelper::eRemapableId("yard");
    // The entity at (6, 6) is left out, so the term tests the L itself and not just its bounds.
    EXPECT_EQ(selector.Entities(), (eEntities{inside, plainIn}));
    (void)corner;
    term->zone = xHelper::eRemapableId("pond");
    EXPECT_EQ(selector.Entities(), (eEntities{inside, plainIn}));
    term->zone = xHelper::eRemapableId("nowhere");
    EXPECT_TRUE(selector.Entities().empty());
    // The summary needs only the id; no zone of that name exists.
    EXPECT_EQ(term->Dump(), "Z:nowhere");

    strings gatherers, terms;
    group->gatherers.Item_GetList(gatherers);
    group->include.Item_GetList(terms);
    // Only the front of each list is compared, so further registered kinds may follow without
    // failing the test.
    EXPECT_EQ(strings(gatherers.begin(), gatherers.begin() + 6),
              (strings{"zone", "zone_ex", "all", "aids", "tag", "id"}));
    EXPECT_EQ(strings(terms.begin(), terms.begin() + 5), (strings{"zone", "aids", "tag", "player", "relation"}));
}

TEST_F(SelectionByPlace, TheWideZoneGathererTakesTheOwnersOfTheAreasTheZoneMeets)
{
    using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;
    using eBox = xGeometry::eBoundingTemplate<xGeometry::eBox2>;
    // File dereferences the main storage, so the test stops here if there is none.
    ASSERT_NE(xSpatial::MainStorage(), nullptr);
    // The L of the test above: its notch runs from (2, 2) to (10, 10).
    auto* poly = static_cast<xHelper::eZonePolygonal*>(Zone("poly", "yard"));
    poly->Points() = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 2), Vec2(2, 2), Vec2(2, 10), Vec2(0, 10)};
    poly->UpdateArea();
    auto* circle = static_cast<xHelper::eZoneCircle*>(Zone("circle", "pond"));
    circle->Position(Vec3(30, 0, 0));
    circle->Radius(3);

    // The owners all stand at (0, 0), a corner of the yard. Since only some of them are found, it
    // is the areas that count and not the owners' positions.
    eEntity* arm = Place(0, 0);
    File(arm, eCircle(xGeometry::eCircle2{Vec2(1, 5), 0.5f}));
    File(arm, eCircle(xGeometry::eCircle2{Vec2(1, 8), 0.5f}));  // the owner comes once
    eEntity* crate = Place(0, 0);
    // The box covers x 9 to 11 and y 1.5 to 3, and so overlaps the lower arm, which ends at x = 10
    // and y = 2.
    File(crate, eBox(xGeometry::eBox2{Vec2(9, 1.5f), Vec2(11, 3)}));  // over the corner (10, 2)
    File(Place(0, 0), eCircle(xGeometry::eCircle2{Vec2(6, 6), 1}));     // in the notch
    // Beyond the corner (10, 2), 1.70 from it: its extent box reaches into
    // the L, the circle does not.
    File(Place(0, 0), eCircle(xGeometry::eCircle2{Vec2(11.2f, 3.2f), 1.5f}));
    // Lies well inside the L, but its kind is 2 and the gatherer does not take it.
    File(Place(0, 0), eCircle(xGeometry::eCircle2{Vec2(1, 1), 0.5f}), 2);  // of another kind
    eEntity* fish = Place(0, 0);
    // The centre is about 1.41 from the pond's centre at (30, 0), well within its radius of 3.
    File(fish, eCircle(xGeometry::eCircle2{Vec2(31, 1), 1}));

    eGroup* group = Group(Advanced(selector), {"zone_ex"});
    auto* gatherer = static_cast<eSG_ZoneEx*>(group->gatherers.Item(0));
    gatherer->zone = xHelper::eRemapableId("yard");
    // The order of the owners is left open, but each must come exactly once, also arm with its two
    // areas.
    EXPECT_THAT(selector.Entities(), testing::UnorderedElementsAre(arm, crate));
    EXPECT_EQ(Dump(selector), "[*Z:yard]");
    gatherer->zone = xHelper::eRemapableId("pond");
    EXPECT_EQ(selector.Entities(), eEntities{fish});
    gatherer->zone = xHelper::eRemapableId("nowhere");
    EXPECT_TRUE(selector.Entities().empty());
    // Only actors, as every gatherer does.
    gatherer->zone = xHelper::eRemapableId("yard");
    // The crate becomes an actor only now; arm stays a plain entity and drops out of the actors.
    Actor(crate, 5);
    EXPECT_EQ(selector.Actors(), eEntities{crate});
}

TEST_F(SelectionByPlace, TheWaypointSortGoesByDistanceFromTheWaypoint)
{
    // Placed as far, near, mid, so the gathered order differs from both sorted orders.
    eEntity* far = Place(9, 0);
    eEntity* near = Place(1, 0);
    eEntity* mid = Place(5, 0);
    auto* waypoint = new xHelper::xWaypoint::eWaypoint;
    waypoint->Id(xHelper::eRemapableId("gate"));
    waypoint->Position(Vec3(0, 0, 0));
    xHelper::xWaypoint::eWaypoints::Get()->Insert(waypoint);

    Group(Advanced(selector), {"all"});
    auto* sort = static_cast<eSort*>(Advanced(selector).items.Item_Create("sort"));
    sort->type = eSort::eST_Waypoint;
    // Written with a capital, yet it finds the waypoint "gate": ids compare without regard to
    // case.
    sort->wpid = xHelper::eRemapableId("Gate");
    EXPECT_EQ(selector.Entities(), (eEntities{near, mid, far}));
    sort->mode = eSort::eSM_Farthest;
    EXPECT_EQ(selector.Entities(), (eEntities{far, mid, near}));
    sort->wpid = xHelper::eRemapableId("gone");
    const eEntities gathered = scene.Entities();
    // The gathered order is far, near, mid. If the farthest sort still ran, it would give far,
    // mid, near.
    EXPECT_EQ(selector.Entities(), gathered);
}

TEST_F(SelectionByPlace, TheTransitionFilterHoldsForWhatTheSelectionFilterAccepts)
{
    std::unique_ptr<xHelper::xWaypoint::eFilter> made(xHelper::xWaypoint::CreateFilterByName("HSE_filter"));
    ASSERT_NE(made, nullptr);
    // The cast relies on this name creating the selection filter class.
    auto* filter = static_cast<eWaypointTransitionFilter*>(made.get());
    EXPECT_EQ(filter->Weight(), 1);
    eEntity* tagged = Place(0, 0, {"x"});
    eEntity* plain = Place(0, 0);
    // A filter without terms accepts any entity it is asked about here.
    EXPECT_TRUE(filter->Suitable(plain));
    Term<eSF_Tag>(filter->filter.include, "tag")->tag = eTag("x");
    EXPECT_TRUE(filter->Suitable(tagged));
    EXPECT_FALSE(filter->Suitable(plain));
    string text;
    filter->RIX_Export(&text, xRix::eValueInfo());
    // The exported text has the form of the summary: + for an include, then the quoted tag.
    EXPECT_EQ(text, "+\"x\"");
}

}  // namespace
