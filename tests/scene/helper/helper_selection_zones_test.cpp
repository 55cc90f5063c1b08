// The selection pieces that go by mission zones and waypoints: the "zone"
// gatherer and term, the "waypoint" sort, and the selection filter on a
// waypoint transition.
#include <gtest/gtest.h>

#include <memory>

#include "scene/helper/helper_selection_zones.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "selection_support.h"
#include "support/throwing_handler.h"

namespace {

using namespace xHelper::xSelection;
using xEntity::eEntity;
using xHelper::eSelector;

class SelectionByPlace : public xTest::eSelectionTest {
protected:
    SelectionByPlace() : saved_(eQuantImpl::current)
    {
        eQuantImpl::current = 1000;
        selector.Init(eSelector::eS_Source, "");
    }
    ~SelectionByPlace() override { eQuantImpl::current = saved_; }

    xHelper::eZone* Zone(const char* kind, const char* id)
    {
        auto* zone = static_cast<xHelper::eZone*>(xHelper::eMissionZones::Get()->Item_Create(kind));
        zone->Id(xHelper::eRemapableId(id));
        return zone;
    }

    eSelector selector;
    xTest::eThrowingHandler errors;

private:
    uint32_t saved_;
};

TEST_F(SelectionByPlace, TheZoneGathererTakesItsActorsAndTheTermTestsPositions)
{
    auto* circle = static_cast<xHelper::eZoneCircle*>(Zone("circle", "pond"));
    circle->Position(Vec3(0, 0, 0));
    circle->Radius(5);
    auto* poly = static_cast<xHelper::eZonePolygonal*>(Zone("poly", "yard"));
    // An L: concave, which the geometry tables cannot test.
    poly->Points() = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 2), Vec2(2, 2), Vec2(2, 10), Vec2(0, 10)};
    poly->UpdateArea();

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

    group->gatherers.Clear();
    group->gatherers.Item_Create("all");
    auto* term = Term<eSF_Zone>(group->include, "zone");
    term->zone = xHelper::eRemapableId("yard");
    EXPECT_EQ(selector.Entities(), (eEntities{inside, plainIn}));
    (void)corner;
    term->zone = xHelper::eRemapableId("pond");
    EXPECT_EQ(selector.Entities(), (eEntities{inside, plainIn}));
    term->zone = xHelper::eRemapableId("nowhere");
    EXPECT_TRUE(selector.Entities().empty());
    EXPECT_EQ(term->Dump(), "Z:nowhere");

    strings gatherers, terms;
    group->gatherers.Item_GetList(gatherers);
    group->include.Item_GetList(terms);
    EXPECT_EQ(strings(gatherers.begin(), gatherers.begin() + 5), (strings{"zone", "all", "aids", "tag", "id"}));
    EXPECT_EQ(strings(terms.begin(), terms.begin() + 5), (strings{"zone", "aids", "tag", "player", "relation"}));
}

TEST_F(SelectionByPlace, TheWaypointSortGoesByDistanceFromTheWaypoint)
{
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
    sort->wpid = xHelper::eRemapableId("Gate");
    EXPECT_EQ(selector.Entities(), (eEntities{near, mid, far}));
    sort->mode = eSort::eSM_Farthest;
    EXPECT_EQ(selector.Entities(), (eEntities{far, mid, near}));
    sort->wpid = xHelper::eRemapableId("gone");
    const eEntities gathered = scene.Entities();
    EXPECT_EQ(selector.Entities(), gathered);
}

TEST_F(SelectionByPlace, TheTransitionFilterHoldsForWhatTheSelectionFilterAccepts)
{
    std::unique_ptr<xHelper::xWaypoint::eFilter> made(xHelper::xWaypoint::CreateFilterByName("HSE_filter"));
    ASSERT_NE(made, nullptr);
    auto* filter = static_cast<eWaypointTransitionFilter*>(made.get());
    EXPECT_EQ(filter->Weight(), 1);
    eEntity* tagged = Place(0, 0, {"x"});
    eEntity* plain = Place(0, 0);
    EXPECT_TRUE(filter->Suitable(plain));
    Term<eSF_Tag>(filter->filter.include, "tag")->tag = eTag("x");
    EXPECT_TRUE(filter->Suitable(tagged));
    EXPECT_FALSE(filter->Suitable(plain));
    string text;
    filter->RIX_Export(&text, xRix::eValueInfo());
    EXPECT_EQ(text, "+\"x\"");
}

}  // namespace
