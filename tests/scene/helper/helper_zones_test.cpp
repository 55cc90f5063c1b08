#include "scene/helper/helper_zones.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_searchable.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "zone_support.h"

namespace {

using xHelper::eRemapableId;
using xHelper::eZone;
using xTest::eZoneTest;

std::vector<string> Ids(const xHelper::eZones& zones)
{
    std::vector<string> ids;
    for (int i = 0; i < zones.Size(); ++i)
        ids.push_back(zones.Zone(i)->Id().Name());
    return ids;
}

TEST_F(eZoneTest, EveryLoadedItemMakesAZoneOfItsKind)
{
    xTest::eTextReader in("{\"circle\" {position 1 2} {id \"a\"} {radius 3}}\n"
                          "{\"circle\" {position 4 5} {id \"b\"} {radius 6}}\n"
                          "{\"poly\" {id \"c\"} {count 2} {point0 1 1} {point1 2 2}}\n");
    Mission().LoadFrom(in.reader, xScene::ESP_Mission);
    EXPECT_EQ(Ids(Mission()), (std::vector<string>{"a", "b", "c"}));
    ASSERT_NE(Mission().Find("b"), nullptr);
    EXPECT_STREQ(Mission().Find("b")->IR_Id(), "circle");
    EXPECT_FLOAT_EQ(static_cast<xHelper::eZoneCircle*>(Mission().Find("b"))->Radius(), 6);
    EXPECT_FLOAT_EQ(Mission().Find("b")->Position().x, 4);
    // Stored as read, keyed by kind.
    const string stored = xTest::Written([&](auto& w) { Mission().StoreTo(w, xScene::ESP_Mission); });
    Mission().Clear();
    xTest::eTextReader again(stored);
    Mission().LoadFrom(again.reader, xScene::ESP_Mission);
    EXPECT_EQ(Ids(Mission()), (std::vector<string>{"a", "b", "c"})) << stored;
    // Outside files the items are found by id.
    EXPECT_EQ(Mission().Item_Find("c"), 2);
    strings kinds;
    Mission().Item_GetList(kinds);
    EXPECT_EQ(kinds, (strings{"circle", "poly"}));
}

TEST_F(eZoneTest, AnUnknownKindIsReported)
{
    xTest::eTextReader in("{\"Square\" {id \"a\"}}");
    const string text = xTest::ErrorTextOf([&] { Mission().LoadFrom(in.reader, xScene::ESP_Mission); });
    EXPECT_NE(text.find("Square: Unknown zone type"), string::npos) << text;
    EXPECT_EQ(Mission().Size(), 0);
}

// A holder of a zone id, visited by every helper search.
class eUserOfZone : public xHelper::eSearchable {
public:
    void Search(xHelper::eSearch& search) override { xHelper::SearchZone(search, zone); }
    eRemapableId zone;
};

class eUsers : public xHelper::eSearch::eSource {
public:
    void Search(xHelper::eSearch& search) override { search.Search(user); }
    eUserOfZone user;
};

class eRenames : public eEventable {
public:
    eRenames() { SetHandler(xHelper::eTriggers::EVENT_RENAMED); }
    void HandleEvent(eEvent& event) override
    {
        names.push_back(*static_cast<const eEventValue<const string>*>(event.Data())->value);
    }
    std::vector<string> names;
};

TEST_F(eZoneTest, ARenameReplacesReferencesAndTellsOfIt)
{
    eUsers users;
    users.user.zone = "gate";
    eRenames renames;
    eZone* gate = AddMission("circle", "gate");
    EXPECT_EQ(Mission().Find("gate"), gate);
    Mission().Item_Name(gate, "North/Gate");
    EXPECT_EQ(users.user.zone, eRemapableId("north/gate"));
    EXPECT_EQ(renames.names, (std::vector<string>{"north/gate"}));
    EXPECT_EQ(Mission().Find("gate"), nullptr);
    EXPECT_EQ(Mission().Find("north/gate"), gate);
    // From an empty id nothing is replaced and nothing told.
    eZone* fresh = static_cast<eZone*>(Mission().Item_Create("poly"));
    users.user.zone = eRemapableId();
    Mission().Item_Name(fresh, "east");
    EXPECT_TRUE(users.user.zone.empty());
    EXPECT_EQ(renames.names.size(), 1u);
    EXPECT_EQ(Mission().Find("east"), fresh);
    // An id set on the zone itself reaches the index too.
    fresh->Id(eRemapableId("west"));
    EXPECT_EQ(Mission().Find("west"), fresh);
    EXPECT_EQ(Mission().Find("east"), nullptr);
}

TEST_F(eZoneTest, ARemovedMissionPartTakesItsZonesInPlace)
{
    AddMission("circle", "north/a");
    AddMission("poly", "east/c");
    AddMission("circle", "north/b");
    AddMission("circle", "west/d");
    const string prefix = "north/";
    const eEventValue<const string> data(&prefix);
    eEvent(xHelper::eTriggers::EVENT_REMOVE_PREFIXED, &data).Send();
    EXPECT_EQ(Ids(Mission()), (std::vector<string>{"east/c", "west/d"}));
    EXPECT_EQ(Mission().Find("north/a"), nullptr);
    EXPECT_NE(Mission().Find("west/d"), nullptr);
    const string all;
    const eEventValue<const string> everything(&all);
    eEvent(xHelper::eTriggers::EVENT_REMOVE_PREFIXED, &everything).Send();
    EXPECT_EQ(Mission().Size(), 0);
}

TEST_F(eZoneTest, MembersAreKeptForAQuarterSecondOfQuantTime)
{
    auto* zone = static_cast<xHelper::eZoneCircle*>(AddMission("circle", "camp"));
    zone->Position(Vec3(0, 0, 0));
    zone->Radius(5);
    xEntity::eEntity* first = Place(1, 1);
    xEntity::eEntity* later = Place(50, 50);
    const auto& members = xHelper::GetActorsInZone("camp");
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].Get(), first);
    Move(later, 2, 2);
    eQuantImpl::current += 249;
    EXPECT_EQ(xHelper::GetActorsInZone("camp").size(), 1u);
    eQuantImpl::current += 1;
    ASSERT_EQ(xHelper::GetActorsInZone("camp").size(), 2u);
    EXPECT_EQ(xHelper::GetActorsInZone("camp")[1].Get(), later);
    EXPECT_TRUE(xHelper::GetActorsInZone("nowhere").empty());
}

TEST_F(eZoneTest, ADeletedZoneTakesItsCacheEntry)
{
    eZone* zone = AddMission("circle", "gone");
    Place(0, 0);
    xHelper::GetActorsInZone("gone");
    xHelper::eZoneCache* cache = xHelper::eZoneCache::SE_Find();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->size(), 1u);
    (void)zone;
    Mission().Clear();
    EXPECT_EQ(cache->size(), 0u);
    // A new zone, wherever it is made, starts without members.
    auto* fresh = static_cast<xHelper::eZoneCircle*>(AddMission("circle", "gone"));
    fresh->Position(Vec3(100, 100, 0));
    EXPECT_TRUE(xHelper::GetActorsInZone("gone").empty());
}

// The index by id over sets small and large: every id found, the first
// zone of a repeated id, none for an id no zone has, and again after zones
// went from the middle of the list.
TEST_F(eZoneTest, EveryZoneIsFoundByItsIdInSetsOfAnySize)
{
    for (const int count : {1, 7, 16, 300}) {
        SCOPED_TRACE(count);
        Mission().Clear();
        std::vector<eZone*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(AddMission("circle", ("z" + std::to_string(i)).c_str()));
        eZone* repeated = AddMission("circle", "z0");
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(Mission().Find(("z" + std::to_string(i)).c_str()), made[size_t(i)]) << i;
        EXPECT_EQ(Mission().Find("absent"), nullptr);
        // The later zone of the id is found once the first goes.
        Mission().Items().erase(Mission().Items().begin());
        Mission().Item_Delete(made[0]);
        EXPECT_EQ(Mission().Find("z0"), repeated);
        for (int i = 1; i < count; ++i)
            ASSERT_EQ(Mission().Find(("z" + std::to_string(i)).c_str()), made[size_t(i)]) << i;
    }
}

// A cache that goes before its zones leaves them nothing to reach: the
// mission zones ask the scene for a new one, and a zone of a set of the
// game's own, asked of the cache directly, is destroyed after it safely.
TEST_F(eZoneTest, ZonesOutliveTheirCache)
{
    auto* camp = static_cast<xHelper::eZoneCircle*>(AddMission("circle", "camp"));
    camp->Radius(5);
    std::unique_ptr<xHelper::eZoneCircle> own = Circle(0, 0, 5);
    xEntity::eEntity* first = Place(1, 1);
    ASSERT_EQ(xHelper::GetActorsInZone("camp").size(), 1u);
    ASSERT_EQ(xHelper::eZoneCache::Get()->Actors(own.get()).size(), 1u);
    xEntity::eEntity* later = Place(2, 2);
    xScene::CurrentExtenders()->E_Delete(xHelper::eZoneCache::static_info.id);
    ASSERT_EQ(xHelper::eZoneCache::SE_Find(), nullptr);
    // Worked out again in the new cache, within the 250 ms of the old one.
    const auto& members = xHelper::GetActorsInZone("camp");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].Get(), first);
    EXPECT_EQ(members[1].Get(), later);
    EXPECT_EQ(xHelper::eZoneCache::SE_Find()->size(), 1u);
    EXPECT_EQ(xHelper::eZoneCache::Get()->Actors(own.get()).size(), 2u);
    own.reset();
    EXPECT_EQ(xHelper::eZoneCache::SE_Find()->size(), 1u);
    // The mission zones going first leave the cache alone too.
    xScene::CurrentExtenders()->E_Delete(xHelper::eMissionZones::static_info.id);
    EXPECT_EQ(xHelper::eZoneCache::SE_Find()->size(), 0u);
    EXPECT_TRUE(xHelper::GetActorsInZone("camp").empty());
}

TEST_F(eZoneTest, TheChoiceListStartsEmpty)
{
    AddMission("circle", "a");
    AddMission("poly", "b");
    xRix::eBrowseItems items;
    xHelper::GetZones(items, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(items.items, (strings{"", "a", "b"}));
}

}  // namespace
