// Edifices: their items and entities, the inside test and its rhythm, the
// bones an opening shows and hides, and what the map stores of them.
#include "features/edifice.h"

#include <gtest/gtest.h>

#include <string>

#include "base/set.h"
#include "chassis_fixture.h"
#include "features/edifices.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_players.h"
#include "scene/spatial/spatial_area.h"
#include "support/console_capture.h"
#include "support/fuzz_seed.h"
#include "test_paths.h"
#include "support/sdl_text.h"

namespace {

using xEntity::eEntity;
using xHelper::eEdifice;

constexpr xEntity::ePlayerId kUser{1};

// An entity listed in the scene under the id while it lives.
class eListed : public xFeaturesTest::eOpenEntity {
public:
    // The id is set before the registration, so that the scene lists the entity under it and a map
    // load can find it by number.
    eListed(xScene::eScene& scene, unsigned short id) : scene_(scene)
    {
        Id(xEntity::eEntityId(id));
        scene_.RegisterEntity(this, true);
    }
    // Taken out of the scene at once, so that no pointer to a destroyed entity stays in its list.
    ~eListed() override { scene_.RemoveNow(this); }

private:
    xScene::eScene& scene_;
};

// Edifices depend on two values that outlive a test: the quant clock and the "v_interior" setting.
// The fixture sets the clock to a round 10000 and puts back both on the way out, so that the order
// of tests does not matter.
class EdificeFixture : public ::testing::Test {
protected:
    EdificeFixture()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        savedClock_ = eQuantImpl::current;
        eQuantImpl::current = 10000;
    }
    ~EdificeFixture() override
    {
        Interior() = true;
        eQuantImpl::current = savedClock_;
        scene.Destroy();
    }

    // Game mode on or off, the user player 1.
    void GameMode(bool on)
    {
        scene.GameMode(on);
        xScene::ePlayers::Get()->User(kUser);
    }
    static xSet::eSet<bool>& Interior()
    {
        // Looked up by name and type, and returned by reference, so that an assignment changes the
        // live setting.
        return *static_cast<xSet::eSet<bool>*>(xSet::Search("v_interior", &typeid(bool)));
    }
    // A skeleton: root {interior_hall {lamp}, Exterior_roof, exterior_walls, interior, other}.
    static void Bones(xFeaturesTest::eOpenEntity& entity)
    {
        // The names cover a prefix in either case, the bare word "interior", a bone with neither
        // prefix, and "lamp", which has no prefix itself but hangs below an interior bone.
        auto* skeleton = new eSkeleton;
        const auto bone = &xFeaturesTest::NamedBone;
        bone("lamp", bone("interior_hall", skeleton));
        bone("Exterior_roof", skeleton);
        bone("exterior_walls", skeleton);
        bone("interior", skeleton);
        bone("other", skeleton);
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
    }
    static bool Visible(const eEntity& entity, const char* name)
    {
        return entity.RootBone()->Find(eTag(name))->Visible();
    }
    // Zones "interior_a", "yard" and "interiorb", each a circle of radius 5
    // about the origin, that keep contacts.
    static xEntity::eZones* Zones(eEntity& entity)
    {
        auto* zones = static_cast<xEntity::eZones*>(entity.ExtenderCreate("zones"));
        xTest::eTextReader in("{area \"interior_a\" {circle2 {radius 5}}} {area \"yard\" {circle2 {radius 5}}}"
                              "{area \"interiorb\" {circle2 {radius 5}}}");
        for (auto it = in.reader.begin(); it != in.reader.end(); ++it)
            zones->LoadLocal(it);
        // The flag is added to those the area already has. The edifice's inside test works from
        // these contacts, so without it the units reported by Enter would not be remembered.
        for (xEntity::eZone* zone : *zones)
            zone->area.Flags(zone->area.Flags() | xSpatial::eArea::AF_Contacts);
        return zones;
    }
    // The unit registered inside the zone of the name.
    void Enter(xEntity::eZones* zones, const char* zone, xSpatial::eArea& unit)
    {
        // The contact is reported by hand, without a collision pass, so a unit can be registered
        // in a zone whatever its position. The case of a unit outside the shape relies on this.
        for (xEntity::eZone* z : *zones)
            if (z->name == eTag(zone))
                z->area.ReportCollision({0, 0, &z->area, &unit});
    }
    // An operatable unit of the player at the position.
    static void Unit(xFeaturesTest::eOpenEntity& entity, xSpatial::eArea& area, xEntity::ePlayerId player,
                     const Vec3& at, bool operatable = true)
    {
        entity.Player(player);
        entity.Flag(xEntity::xFlags::auto_operatable, operatable);
        // Works out the operatable state anew from the flag set on the line before, so it has to
        // follow it.
        entity.UpdateOperatable();
        Matrix34 place = Matrix34::ID;
        place.Position() = at;
        entity.ConstrainMode(eEntity::eCM_None);
        entity.SetPlacementMatrix(place, nullptr);
        // The zones see only areas; the owner is what leads from a contact back to the unit, its
        // player and its position.
        area.Owner(&entity);
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;

private:
    uint32_t savedClock_ = 0;
};

TEST_F(EdificeFixture, AnEntityIsAddedOnceNullNeverAndADeletedItemGoes)
{
    xFeaturesTest::eOpenEntity a, b;
    eEdifice edifice;
    edifice.AddItem(&a);
    edifice.AddItem(&a);
    edifice.AddItem(nullptr);
    edifice.AddItem(&b);
    ASSERT_EQ(edifice.Items().size(), 2u);
    edifice.DeleteItem(0);
    ASSERT_EQ(edifice.Items().size(), 1u);
    // The item left is b, which shows that the second copy of a and the null took no place in the
    // list.
    EXPECT_EQ(edifice.Items()[0].Get(), &b);
}

TEST_F(EdificeFixture, AStructureGivesItsPiecesInPlaceOrderAndEachCallItsOwnList)
{
    xFeaturesTest::eOpenEntity root, first, second, loose, plain;
    auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(root.ExtenderCreate("placer"));
    xTest::eTextReader in("{place \"a\"} {place \"b\"} {place \"c\"} {place \"d\"}");
    placer->Load(in.reader);
    root.ExtenderCreate("structure");
    first.ExtenderCreate("structure_bone");
    // The occupants go in against the order of creation: second in place 0, first in place 3.
    // Place 2 stays empty, and place 1 holds an entity without "structure_bone".
    second.ExtenderCreate("structure_bone");
    (*placer)[xEntity::xLinkage::ePlaceId(0)].occupant = &second;
    (*placer)[xEntity::xLinkage::ePlaceId(1)].occupant = &loose;  // no piece of it
    (*placer)[xEntity::xLinkage::ePlaceId(3)].occupant = &first;
    eEdifice edifice;
    edifice.AddItem(&plain);
    edifice.AddItem(&root);
    const eEdifice::eEntities entities = edifice.GetEntities();
    // The plain entity stands for itself. The structure's root is replaced by its pieces in place
    // order, with the empty place and the occupant that is no piece left out.
    EXPECT_EQ(entities, (eEdifice::eEntities{&plain, &second, &first}));
    eEdifice other;
    other.AddItem(&loose);
    // The same entity that was skipped as an occupant is given when it is an item of its own,
    // since the piece test applies only to what a structure holds.
    EXPECT_EQ(other.GetEntities(), eEdifice::eEntities{&loose});
    // The first list still has its three entries after another edifice was asked, so the calls
    // share no buffer.
    EXPECT_EQ(entities.size(), 3u);
    {
        xFeaturesTest::eOpenEntity gone;
        other.AddItem(&gone);
    }
    // The entity added in the block above is destroyed by now. The item does not keep it alive,
    // and the list passes over it.
    EXPECT_EQ(other.GetEntities(), eEdifice::eEntities{&loose});
}

TEST_F(EdificeFixture, WhoOpensTheEdifice)
{
    // Each row changes one or two conditions of the first, which opens. The zones have radius 5:
    // (1, 1, 0) lies about 1.4 from the centre and is inside, while (9, 0, 0) is outside though
    // its contact is registered. With game mode off the player no longer matters, but the unit
    // must still be operatable.
    const struct {
        const char* what;
        bool interior;   // "v_interior"
        bool gameMode;
        xEntity::ePlayerId player;
        bool operatable;
        Vec3 at;
        const char* zone;
        bool open;
    } cases[] = {
        {"a user's unit inside", true, true, kUser, true, Vec3(1, 1, 0), "interior_a", true},
        {"in a zone of another prefix", true, true, kUser, true, Vec3(1, 1, 0), "interiorb", true},
        {"with v_interior off", false, true, kUser, true, Vec3(1, 1, 0), "interior_a", false},
        {"another player's unit", true, true, xEntity::ePlayerId(2), true, Vec3(1, 1, 0), "interior_a", false},
        {"another player's unit in the editor", true, false, xEntity::ePlayerId(2), true, Vec3(1, 1, 0),
         "interior_a", true},
        {"not operatable", true, false, kUser, false, Vec3(1, 1, 0), "interior_a", false},
        {"registered but outside the shape", true, true, kUser, true, Vec3(9, 0, 0), "interior_a", false},
        {"in a zone not interior", true, true, kUser, true, Vec3(1, 1, 0), "yard", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Interior() = c.interior;
        GameMode(c.gameMode);
        // A new building and unit for each row, so that no contact or open state carries over from
        // the row before.
        xFeaturesTest::eOpenEntity building, unit;
        xEntity::eZones* zones = Zones(building);
        xSpatial::eArea area;
        Unit(unit, area, c.player, c.at, c.operatable);
        Enter(zones, c.zone, area);
        eEdifice edifice;
        edifice.AddItem(&building);
        // UserInside only answers the question; Test, called next, turns the answer into the open
        // state. Both are checked against the same expectation.
        EXPECT_EQ(edifice.UserInside(), c.open);
        edifice.Test();
        EXPECT_EQ(edifice.Open(), c.open);
    }
}

TEST_F(EdificeFixture, OpeningShowsTheInteriorBonesAndHidesTheExteriorOnesOfEveryPiece)
{
    xFeaturesTest::eOpenEntity house, root, piece;
    Bones(house);
    Bones(piece);
    auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(root.ExtenderCreate("placer"));
    xTest::eTextReader in("{place \"a\"}");
    placer->Load(in.reader);
    root.ExtenderCreate("structure");
    piece.ExtenderCreate("structure_bone");
    (*placer)[xEntity::xLinkage::ePlaceId(0)].occupant = &piece;
    eEdifice edifice;
    edifice.AddItem(&house);
    edifice.AddItem(&root);
    // Open, closed and open again, so that both changes are seen to undo each other and not only
    // the first one to work.
    for (const bool open : {true, false, true}) {
        SCOPED_TRACE(open);
        edifice.Open(open);
        for (const eEntity* entity : {&house, &piece}) {
            EXPECT_EQ(Visible(*entity, "interior_hall"), open);
            // The lamp has no prefix, so it follows its parent interior_hall.
            EXPECT_EQ(Visible(*entity, "lamp"), open);
            EXPECT_EQ(Visible(*entity, "interior"), open);
            EXPECT_EQ(Visible(*entity, "exterior_walls"), !open);
            EXPECT_EQ(Visible(*entity, "Exterior_roof"), !open);
            EXPECT_TRUE(Visible(*entity, "other"));
        }
    }
}

TEST_F(EdificeFixture, TheMapStoresTheIdsOfTheEntitiesLeftAndALoadWarnsOfAMissingOne)
{
    auto* edifices = xHelper::eEdifices::Get();
    ASSERT_NE(edifices, nullptr);
    EXPECT_EQ(edifices->StorePlace(), xScene::ESP_Map);
    EXPECT_EQ(edifices->RixFlags(), 5);
    auto* hall = static_cast<eEdifice*>(edifices->Item_New("hall"));
    edifices->Items().push_back(hall);
    edifices->Items().push_back(edifices->Item_New("empty"));
    eListed a(scene, 0x1a), c(scene, 0x2c);
    hall->AddItem(&a);
    {
        // This entity is gone at the end of the block, before the map is written, so its id 0x1b
        // must not be stored.
        eListed b(scene, 0x1b);
        hall->AddItem(&b);
    }
    hall->AddItem(&c);
    const std::string stored =
        xTest::Written([&](xIo::xSdl::eWriter& w) { edifices->StoreTo(w, xScene::ESP_Map); });
    EXPECT_NE(stored.find("entities 0x1a 0x2c"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("0x1b"), std::string::npos) << stored;
    // The search starts at the name of the second edifice, because the first one has an "entities"
    // entry of its own. An edifice without entities writes none.
    EXPECT_EQ(stored.find("entities", stored.find("empty")), std::string::npos) << stored;

    // Emptied first, so that what is found after the load comes from the text alone.
    edifices->Clear();
    xTest::eConsoleCapture capture;
    std::string text = stored;
    // 0x7f belongs to no listed entity. The load is expected to warn and go on: both edifices are
    // made, and hall keeps only the entity 0x2c.
    text.replace(text.find("0x1a"), 4, "0x7f");
    xTest::eTextReader in(text);
    edifices->LoadFrom(in.reader, xScene::ESP_Map);
    ASSERT_EQ(edifices->Size(), 2);
    EXPECT_EQ(edifices->Edifice(0)->Name(), eTag("hall"));
    EXPECT_EQ(edifices->Edifice(0)->GetEntities(), eEdifice::eEntities{&c});
    EXPECT_NE(capture.Text().find("Edifice item failed: entity 0x7f not found"), std::string::npos)
        << capture.Text();
}

TEST_F(EdificeFixture, TheQuantTestsAtOnceThenTwiceASecondFromARandomPhase)
{
    const xRnd::eSeeded seeded(7);
    auto* edifices = xHelper::eEdifices::Get();
    auto* hall = static_cast<eEdifice*>(edifices->Item_New("hall"));
    edifices->Items().push_back(hall);
    xFeaturesTest::eOpenEntity building, unit;
    xEntity::eZones* zones = Zones(building);
    hall->AddItem(&building);
    xSpatial::eArea area;
    Unit(unit, area, kUser, Vec3(0, 0, 0));
    GameMode(true);

    Enter(zones, "interior_a", area);
    edifices->Quant();
    EXPECT_TRUE(hall->Open());
    // The first quant tests at once and then picks the next time at random within one period of
    // 500, here from 10000 up to 10499. Edifices made together thus need not all be tested in the
    // same quant.
    const uint32_t due = hall->checkTime.due;
    EXPECT_GE(due, 10000u);
    EXPECT_LT(due, 10500u);

    // The leave is reported to all the zones, also to those the unit never entered. It changes the
    // contacts only; the edifice stays open until its next test.
    for (xEntity::eZone* zone : *zones)  // the unit leaves
        zone->area.ReportCollision({0, 2, &zone->area, &area});
    // One tick before the due time nothing is tested, so the edifice is still open; at the due
    // time itself it closes.
    eQuantImpl::current = due - 1;
    edifices->Quant();
    EXPECT_TRUE(hall->Open());
    eQuantImpl::current = due;
    edifices->Quant();
    EXPECT_FALSE(hall->Open());
    // After the random first phase the period is fixed: the next test falls 500 after the last,
    // which is twice a second.
    EXPECT_EQ(hall->checkTime.due, due + 500);
}

TEST_F(EdificeFixture, TheEndOfTheScenesInitialisationMarksTheInteriorZones)
{
    auto* edifices = xHelper::eEdifices::Get();
    auto* hall = static_cast<eEdifice*>(edifices->Item_New("hall"));
    edifices->Items().push_back(hall);
    xFeaturesTest::eOpenEntity building;
    xEntity::eZones* zones = Zones(building);
    hall->AddItem(&building);
    // The mark is cleared on all zones first, so that a mark found later can only come from the
    // event.
    for (xEntity::eZone* zone : *zones)
        zone->Set(xEntity::eZone::ZF_Main, false);
    // Handed straight to the edifices, without running the scene's own initialisation.
    eEvent event(xScene::EVENT_INIT_PREPARED);
    edifices->HandleEvent(event);
    for (const xEntity::eZone* zone : *zones) {
        SCOPED_TRACE(zone->name.str());
        // As in the inside test, the bare prefix "interior" is enough, so "interiorb" is marked
        // too and "yard" is not.
        const bool interior = zone->name == eTag("interior_a") || zone->name == eTag("interiorb");
        EXPECT_EQ(zone->Has(xEntity::eZone::ZF_Main), interior);
    }
}

TEST_F(EdificeFixture, TheFuzzSeedLoadsItsEdificesWhole)
{
    auto* edifices = xHelper::eEdifices::Get();
    // The only entity of the seed's first edifice that exists here; its other one, 0x1a, is
    // missing on purpose and must give the warning without stopping the load.
    eListed hall(scene, 0x2c);
    xTest::eConsoleCapture capture;
    xTest::eTextReader in(xTest::FuzzSeed(VARN_TEST_DATA, "corpus_feature_sets", "edifices.blk"));
    edifices->LoadFrom(in.reader, xScene::ESP_Map);
    ASSERT_EQ(edifices->Size(), 3);
    EXPECT_EQ(edifices->Edifice(0)->GetEntities(), eEdifice::eEntities{&hall});
    EXPECT_NE(capture.Text().find("entity 0x1a not found"), std::string::npos) << capture.Text();
    EXPECT_EQ(edifices->Edifice(2)->Name(), eTag("gate"));
}

}  // namespace
