// Visual patches: applying a kingdom's patches, re-skinning in place (the
// model's extenders rebuilt, the building's state and damage kept), the
// manager's events, its stored form, its console list, and a mission
// initialised again over entities that wear their patch already.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "game/buildings/buildings_building.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/gui/gui_multiplayer_fraction.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_visual_patches_manager.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene_events.h"
#include "script/atom.h"
#include "script/base.h"
#include "loombase/console_script.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::VisualPatchData;
using Game::VisualPatchesDB;
using Game::VisualPatchesManager;
using Game::VisualPatchesStaticData;
using xEntity::xRaw::eId;

// Each test gets its own small set of definitions, two patches and a new scene. The patch tables,
// the lobby's player list and the multiplayer state outlive a test, so they are put back when it
// ends.
class VisualPatchesTest : public RepositoryTest {
protected:
    VisualPatchesTest()
    {
        GlobalDestroy("mod");
        // House and House_Red differ in their bone, their place and their extenders, so any of
        // these tells which model an entity wears. Both have the building extender, whose state
        // has to survive a change between them.
        Write("d/Entity/Buildings/House.def", "{entity {constrain zero} {skeleton {bone \"roof\"}}} {fxattachment} {test_building}"
                                              " {placer {place \"seat\" {linkbone \"roof\"}}}");
        Write("d/Entity/Buildings/House_Red.def",
              "{entity {constrain zero} {skeleton {bone \"red_roof\"}}} {itemsattachment} {test_building} {zones}"
              " {placer {place \"lookout\" {linkbone \"red_roof\"}}}");
        // Another look with the extenders and the bone of the house's.
        Write("d/Entity/Buildings/House_Blue.def",
              "{entity {constrain zero} {skeleton {bone \"roof\"} {bone \"chimney\"}}} {fxattachment} {test_building}"
              " {placer {place \"seat\" {linkbone \"roof\"}}}");
        // The house's look and extenders with zones of its own.
        Write("d/Entity/Buildings/House_Zoned.def",
              "{entity {constrain zero} {skeleton {bone \"roof\"}}} {fxattachment} {test_building} {zones}"
              " {placer {place \"seat\" {linkbone \"roof\"}}}");
        // A look without any of the extenders that follow the model.
        Write("d/Entity/Buildings/Shed.def", "{entity {constrain zero} {skeleton {bone \"roof\"}}}");
        Write("d/Entity/Buildings/Shed_Plain.def", "{entity {constrain zero} {skeleton {bone \"beam\"}}}");
        Write("d/Entity/Buildings/Tower.def", "{entity {constrain zero}} {test_building}");
        Write("d/Entity/vhdummy.def", "{entity {constrain zero}}");
        // Mounted once all the definitions are written. The tests ask for them in lower case, as
        // "house" for House.def.
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // The database is shared by the whole process, so it is emptied before the two patches go
        // in.
        VisualPatchesDB::Get().Clear();
        // A patch pairs a raw with the raw whose look it takes. The order of these two calls is
        // the order in which the patches are later listed.
        VisualPatchesDB::Get().Add({"red_roofs", {{eId("house"), eId("house_red")}}});
        VisualPatchesDB::Get().Add({"tall_towers", {{eId("tower"), eId("house_red")}}});
        VisualPatchesStaticData::Get().Reset();
        Game::Multiplayer::ClearSentVisualPatchData();
        // The scene comes after the definitions and the patches, and the manager is fetched once
        // the scene is there.
        scene = std::make_unique<ExtenderScene>();
        manager = VisualPatchesManager::Get();
    }
    ~VisualPatchesTest() override
    {
        // The scene goes first, while the tables and the base fixture with its repository still
        // stand. The destructor of the base runs after this body.
        scene.reset();
        VisualPatchesDB::Get().Clear();
        VisualPatchesStaticData::Get().Reset();
        Game::Ui::MultiplayerFractionWindow::KingdomPlayers().clear();
        Game::Multiplayer::SetInitialized(false);
        Game::Multiplayer::ClearSentVisualPatchData();
    }

    // A spawned instance of the raw in the kingdom.
    xEntity::eEntity* Place(const char* raw, const char* kingdom, bool spawn = true)
    {
        auto* entity = new xEntity::eEntity;
        // The raw's own extenders come with the instance and the nationality is added after them.
        // That is why it stands last in the lists of names expected below.
        entity->MakeInstance(eId(raw).Entity(), 0);
        scene->scene.RegisterEntity(entity, true);
        entity->ExtenderCreate("test_nationality");
        Game::Extender<Game::EntityNationality>(entity)->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        // Left unspawned, the entity can still be given extenders or read a stored text before it
        // spawns.
        if (spawn)
            entity->Spawn();
        return entity;
    }

    static void Send(uint32_t id, const eEventData* data = nullptr) { eEvent(id, data).Send(); }

    // The entity's stored form, against its raw's prototype.
    static std::string Saved(const xEntity::eEntity* entity)
    {
        // A re-skin leaves RawId() as it was, so a house that wears house_red is still written
        // against the house.
        return xTest::Written([&](auto& w) { entity->Store(w, entity->RawId().Entity()); });
    }
    // The names of the table's extenders, in its order.
    static strings Names(const xEntity::eEntity* entity)
    {
        strings found;
        // The table can hold empty entries, which are skipped.
        for (const xEntity::eExtender* extender : entity->Extenders()->Attached())
            if (extender)
                found.push_back(extender->Name());
        return found;
    }
    // The names of the placer's places and their bones, in order.
    static strings Places(const xEntity::eEntity* entity)
    {
        strings found;
        // An entity without a placer gives an empty list, which compares like a placer without
        // places.
        if (const auto* placer = static_cast<const xEntity::xLinkage::ePlacer*>(entity->ExtenderFind("placer")))
            for (const auto& place : placer->Places())
                found.push_back(place.name.str() + (place.bone ? " on a bone" : ""));
        return found;
    }
    // A spawned instance of the raw in the north, read from the text.
    xEntity::eEntity* Loaded(const std::string& text, const char* raw = "house")
    {
        // The text is read before the spawn, so that the entity spawns with the look and the
        // extenders it was saved with.
        xEntity::eEntity* loaded = Place(raw, "north", false);
        xTest::eTextReader in(text);
        loaded->Load(in.reader);
        loaded->Spawn();
        return loaded;
    }

    std::unique_ptr<ExtenderScene> scene;
    VisualPatchesManager* manager = nullptr;
};

TEST_F(VisualPatchesTest, APatchAppliedTwiceIsListedOnceAndReskinsOnlyItsKingdomsEntities)
{
    xEntity::eEntity* north = Place("house", "north");
    xEntity::eEntity* south = Place("house", "south");
    // In the right kingdom but of a raw that red_roofs does not name, while the south's house is
    // of the right raw in the wrong kingdom. Either alone must not be enough.
    xEntity::eEntity* tower = Place("tower", "north");
    auto* oldBuilding = Game::Extender<Game::Building>(north);
    ASSERT_NE(oldBuilding, nullptr);
    // The mood of 42 and the building flag are marks to be found again later. The extender that
    // carries them is replaced by the re-skin, so oldBuilding must not be used after it.
    oldBuilding->brownie.mood.current = 42.0f;
    oldBuilding->in_build = true;
    // Dereferenced without a check, as the fixture has just added this patch.
    const VisualPatchData& roofs = *VisualPatchesDB::Get().Find("red_roofs");

    manager->ApplyPatch(eTag("north"), roofs);
    manager->ApplyPatch(eTag("north"), roofs);
    EXPECT_EQ(manager->AppliedPatches(), (std::vector<string>{"red_roofs"}));

    EXPECT_EQ(north->SkeletonOrigin(), eId("house_red"));
    // The raw stays the house although the look is another's. Patches and saves go on finding the
    // entity by it.
    EXPECT_EQ(north->RawId(), eId("house"));
    ASSERT_NE(north->Skeleton(), nullptr);
    EXPECT_NE(north->Skeleton()->Find(eTag("red_roof")), nullptr);
    // The model's extenders follow the new prototype: one gone, one made.
    EXPECT_EQ(Game::Extender<Game::FXAttachment>(north), nullptr);
    EXPECT_NE(Game::Extender<Game::ItemsAttachment>(north), nullptr);
    EXPECT_NE(north->ExtenderFind("zones"), nullptr);
    auto* building = Game::Extender<Game::Building>(north);
    ASSERT_NE(building, nullptr);
    // The flag shows that this is a newly made extender, so the mood and the flag checked next
    // were carried over to it.
    EXPECT_TRUE(building->recreated);
    EXPECT_EQ(building->brownie.mood.current, 42.0f);
    EXPECT_TRUE(building->in_build);
    // Applying it again met the entity in its new look and left it alone.
    EXPECT_EQ(building, Game::Extender<Game::Building>(north));

    EXPECT_EQ(south->SkeletonOrigin(), eId("house"));
    EXPECT_NE(Game::Extender<Game::FXAttachment>(south), nullptr);
    EXPECT_EQ(tower->SkeletonOrigin(), eId("tower"));
}

TEST_F(VisualPatchesTest, AMissionInitialisedAgainLeavesReskinnedBuildingsAlone)
{
    // The location names a mission. With a bare map the event below would apply nothing.
    scene->scene.Location(xScene::eLocation("Map1:Mis"));
    xEntity::eEntity* house = Place("house", "");
    // The event re-skins this house, so outside a multiplayer game the patches reach the default
    // kingdom.
    Game::Extender<Game::EntityNationality>(house)->SetKingdom(Game::KingdomDescriptor());
    Send(xScene::EVENT_INIT_BEGIN);
    // Outside a multiplayer game the local player uses every patch.
    ASSERT_EQ(VisualPatchesStaticData::Get().Entries().size(), 1u);
    EXPECT_EQ(VisualPatchesStaticData::Get().Entries()[0].patches,
              (std::vector<string>{"red_roofs", "tall_towers"}));
    ASSERT_EQ(house->SkeletonOrigin(), eId("house_red"));
    auto* building = Game::Extender<Game::Building>(house);
    // A re-skin would carry the mood over as well, so it is the unchanged extender pointer below
    // that shows that nothing was rebuilt.
    building->brownie.mood.current = 7.0f;

    Send(xScene::EVENT_INIT_BEGIN);
    EXPECT_EQ(Game::Extender<Game::Building>(house), building);
    EXPECT_EQ(building->brownie.mood.current, 7.0f);
    // The second initialisation adds no name twice.
    EXPECT_EQ(manager->AppliedPatches(), (std::vector<string>{"red_roofs", "tall_towers"}));
}

TEST_F(VisualPatchesTest, AReskinnedEntityLoadedFromItsStoredFormIsNotReskinnedAgain)
{
    xEntity::eEntity* house = Place("house", "north");
    // Calls the re-skin directly, without a patch, so that the stored text is all that can tell
    // the loaded house what it wears.
    manager->ReplaceSkeleton(house, eId("house_red"));
    const std::string text = xTest::Written([&](auto& w) { house->Store(w, eId("house").Entity()); });
    EXPECT_NE(text.find("house_red"), std::string::npos) << text;

    // Starts as a plain house. The look it has after Load() comes from the text.
    xEntity::eEntity* loaded = Place("house", "north", false);
    xTest::eTextReader in(text);
    loaded->Load(in.reader);
    loaded->Spawn();
    ASSERT_EQ(loaded->SkeletonOrigin(), eId("house_red"));
    auto* building = Game::Extender<Game::Building>(loaded);
    ASSERT_NE(building, nullptr);
    building->brownie.mood.current = 9.0f;
    // The patch wants house_red and the house wears it already, so the building stays the same
    // object and keeps its mood of 9.
    manager->ApplyPatch(eTag("north"), *VisualPatchesDB::Get().Find("red_roofs"));
    EXPECT_EQ(Game::Extender<Game::Building>(loaded), building);
    EXPECT_EQ(building->brownie.mood.current, 9.0f);
}

TEST_F(VisualPatchesTest, AReskinnedBuildingKeepsItsTablesOrderAndSavesTheSameTextAfterALoad)
{
    xEntity::eEntity* house = Place("house", "north");
    const strings before = Names(house);
    // House_Blue brings the same extenders as the house, so the order of the table can be compared
    // entry by entry.
    manager->ReplaceSkeleton(house, eId("house_blue"));
    ASSERT_EQ(house->SkeletonOrigin(), eId("house_blue"));
    // The re-created ones took the places of those they replace.
    EXPECT_EQ(before, (strings{"fxattachment", "building", "placer", "entitynationality"}));
    EXPECT_EQ(Names(house), before);
    const std::string text = Saved(house);

    xEntity::eEntity* loaded = Loaded(text);
    EXPECT_EQ(Names(loaded), Names(house));
    // Saving what was loaded gives the same text again, so nothing shifts from one save to the
    // next.
    EXPECT_EQ(Saved(loaded), text);
}

// The model lacks one extender of the raw's prototype, brings two it lacks,
// and other places: a load builds them as the re-skin did, before it reads
// their blocks, however often the same text is loaded.
TEST_F(VisualPatchesTest, AnEntityReskinnedToAModelOfOtherExtendersLoadsBackAsItWas)
{
    xEntity::eEntity* house = Place("house", "north");
    // Of fxattachment, building, placer and entitynationality the first goes, the next two keep
    // their order, and itemsattachment and zones are put in before the last.
    manager->ReplaceSkeleton(house, eId("house_red"));
    // The model's new ones come before those the entity was given itself.
    ASSERT_EQ(Names(house), (strings{"building", "placer", "itemsattachment", "zones", "entitynationality"}));
    ASSERT_EQ(Places(house), (strings{"lookout on a bone"}));
    const std::string text = Saved(house);

    // The second round shows that the first load did not change the prototype or anything else the
    // next load builds on.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        xEntity::eEntity* loaded = Loaded(text);
        EXPECT_EQ(loaded->SkeletonOrigin(), eId("house_red"));
        EXPECT_EQ(Names(loaded), Names(house));
        EXPECT_EQ(Places(loaded), Places(house));
        EXPECT_EQ(Saved(loaded), text);
    }
}

// Re-skinned twice, the second time to a model that brings one the first
// one lacked, which comes before the first one's own in the rebuild, or
// one of the raw's own that the first one took away: the table stands as a
// single re-skin to the second model gives it, which is what a load builds.
TEST_F(VisualPatchesTest, AnEntityReskinnedTwiceStandsAndLoadsAsReskinnedOnce)
{
    // Zoned then red: itemsattachment has to come in front of the zones that are already there.
    // Red then blue: fxattachment returns to the front of the table. Red then zoned: it returns as
    // well, while itemsattachment goes and zones stays.
    const struct {
        const char* first;
        const char* second;
    } cases[] = {{"house_zoned", "house_red"}, {"house_red", "house_blue"}, {"house_red", "house_zoned"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        xEntity::eEntity* house = Place("house", "north");
        manager->ReplaceSkeleton(house, eId(c.first));
        manager->ReplaceSkeleton(house, eId(c.second));
        // The measure for the house above: the same raw, brought to the second model in one step.
        xEntity::eEntity* once = Place("house", "north");
        manager->ReplaceSkeleton(once, eId(c.second));
        EXPECT_EQ(Names(house), Names(once));
        const std::string text = Saved(house);
        // The texts have to be equal, so no trace of the first model may be written.
        EXPECT_EQ(text, Saved(once));

        xEntity::eEntity* loaded = Loaded(text);
        EXPECT_EQ(loaded->SkeletonOrigin(), eId(c.second));
        EXPECT_EQ(Names(loaded), Names(house));
        EXPECT_EQ(Places(loaded), Places(house));
        EXPECT_EQ(Saved(loaded), text);
    }
}

// A building placed from a prototype re-skinned on purchase, once or by two
// kingdoms' patches in turn, wears its model as its own re-skin would: for
// the buyer it is re-skinned on placing, for a kingdom without a patch it
// keeps the prototype's look. Saved, it loads back as it was, beside that
// prototype or beside one read afresh (another session's).
TEST_F(VisualPatchesTest, ABuildingOfAPrototypeReskinnedOnPurchaseLoadsBackAsItWas)
{
    // Added for this test only, as the fixture empties the database at its end.
    VisualPatchesDB::Get().Add({"blue_roofs", {{eId("house"), eId("house_blue")}}});
    VisualPatchesDB::Get().Add({"plain_sheds", {{eId("shed"), eId("shed_plain")}}});
    // A kingdom is tied to a player by number, and patches are recorded under that number: north
    // is 0 with red_roofs and plain_sheds, south is 1 with blue_roofs. The west has no player and
    // so no patch.
    Game::Ui::MultiplayerFractionWindow::KingdomPlayers().push_back({eTag("north"), 0, ""});
    VisualPatchesStaticData::Get().AddPatch(0, "red_roofs");
    VisualPatchesStaticData::Get().AddPatch(0, "plain_sheds");
    Game::Ui::MultiplayerFractionWindow::KingdomPlayers().push_back({eTag("south"), 1, ""});
    VisualPatchesStaticData::Get().AddPatch(1, "blue_roofs");
    const strings red{"building", "placer", "itemsattachment", "zones", "entitynationality"};
    const strings blue{"fxattachment", "building", "placer", "entitynationality"};
    // A shed's model brings none of the extenders a re-skin rebuilds.
    const strings bare{"entitynationality"};
    // The buyers re-skin the prototype one after another, then a building is placed for the
    // kingdom. After north and south the prototype is blue: the west's house stays blue, while the
    // north's own patch turns its house red.
    const struct {
        const char* raw;
        std::vector<const char*> buyers;
        const char* kingdom;
        const char* look;
        // Refers to the lists above, which live until the end of the test.
        const strings& names;
    } cases[] = {
        {"house", {"north"}, "north", "house_red", red},
        {"house", {"north"}, "west", "house_red", red},
        {"house", {"north", "south"}, "north", "house_red", red},
        {"house", {"north", "south"}, "west", "house_blue", blue},
        {"shed", {"north"}, "west", "shed_plain", bare},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.raw) + " for " + c.kingdom + " after " + std::to_string(c.buyers.size()) +
                     " purchases");
        // Drops the prototype that the row before re-skinned, so each row starts from the
        // definition as written.
        eId(c.raw).Destroy();
        for (const char* buyer : c.buyers) {
            const Game::BuildingBoughtData bought(eId(c.raw), eTag(buyer));
            Send(VisualPatchesManager::kBuildingBought, &bought);
        }
        // The instance takes the look of the prototype as it now is. The event sent after it then
        // applies the patch of the building's own kingdom, if there is one.
        xEntity::eEntity* placed = Place(c.raw, c.kingdom);
        xEntity::eEntityEventData data(placed);
        Send(VisualPatchesManager::kBuildingPlaced, &data);
        EXPECT_EQ(placed->SkeletonOrigin(), eId(c.look));
        EXPECT_EQ(Names(placed), c.names);
        const std::string text = Saved(placed);

        // Loaded while the prototype still wears the buyers' model.
        xEntity::eEntity* beside = Loaded(text, c.raw);
        EXPECT_EQ(Names(beside), c.names);
        EXPECT_EQ(Saved(beside), text);

        // With the prototype dropped the next instance starts from the plain definition, so the
        // look has to come from the text alone.
        eId(c.raw).Destroy();
        xEntity::eEntity* afresh = Loaded(text, c.raw);
        EXPECT_EQ(afresh->SkeletonOrigin(), eId(c.look));
        EXPECT_EQ(Names(afresh), c.names);
        EXPECT_EQ(Places(afresh), Places(placed));
        EXPECT_EQ(Saved(afresh), text);
    }
}

TEST_F(VisualPatchesTest, TheSceneInitialisationAppliesTheRecordOnlyWithAMission)
{
    xEntity::eEntity* house = Place("house", "north");
    // A bare map: nothing.
    Send(xScene::EVENT_INIT_BEGIN);
    EXPECT_TRUE(manager->AppliedPatches().empty());
    EXPECT_TRUE(VisualPatchesStaticData::Get().Entries().empty());

    // In a multiplayer game the record the lobby exchanged holds.
    scene->scene.Location(xScene::eLocation("Map1:Mis"));
    // Tells the manager to keep to the record. In the test without this flag the record is filled
    // with every patch of the database instead.
    Game::Multiplayer::SetInitialized(true);
    Game::Ui::MultiplayerFractionWindow::KingdomPlayers().push_back({eTag("north"), 5, ""});
    VisualPatchesStaticData::Get().AddPatch(5, "red_roofs");
    // The repeated name and the unknown one leave no trace: one entry remains, with one name, and
    // player 6 gets none.
    VisualPatchesStaticData::Get().AddPatch(5, "red_roofs");
    VisualPatchesStaticData::Get().AddPatch(6, "no_such_patch");
    Send(xScene::EVENT_INIT_BEGIN);
    ASSERT_EQ(VisualPatchesStaticData::Get().Entries().size(), 1u);
    EXPECT_EQ(VisualPatchesStaticData::Get().Entries()[0].patches, (std::vector<string>{"red_roofs"}));
    // tall_towers is in the database but in no player's record, so it is not applied.
    EXPECT_EQ(manager->AppliedPatches(), (std::vector<string>{"red_roofs"}));
    EXPECT_EQ(house->SkeletonOrigin(), eId("house_red"));
}

TEST_F(VisualPatchesTest, AnUnknownPatchIsSaidAndNotRecorded)
{
    xTest::eConsoleCapture capture;
    VisualPatchesStaticData::Get().AddPatch(0, "no_such_patch");
    // Not even an empty entry is made for the player.
    EXPECT_TRUE(VisualPatchesStaticData::Get().Entries().empty());
    EXPECT_NE(capture.Text().find("VisualPatchesStaticData cannot add patch no_such_patch cause it not found"),
              string::npos);
}

TEST_F(VisualPatchesTest, BoughtAndPlacedBuildingsOfAPatchedRawTakeTheNewLook)
{
    Game::Ui::MultiplayerFractionWindow::KingdomPlayers().push_back({eTag("north"), 0, ""});
    VisualPatchesStaticData::Get().AddPatch(0, "red_roofs");
    xEntity::eEntity* placed = Place("house", "north");
    xEntity::eEntity* foreign = Place("house", "south");
    // Both houses get the same event. Only the north has a player with a recorded patch, so the
    // south's house keeps its look.
    for (xEntity::eEntity* building : {placed, foreign}) {
        xEntity::eEntityEventData data(building);
        Send(VisualPatchesManager::kBuildingPlaced, &data);
    }
    EXPECT_EQ(placed->SkeletonOrigin(), eId("house_red"));
    EXPECT_EQ(foreign->SkeletonOrigin(), eId("house"));

    // The prototype itself is re-skinned for the buildings placed later.
    const Game::BuildingBoughtData bought(eId("house"), eTag("north"));
    Send(VisualPatchesManager::kBuildingBought, &bought);
    // Entity() gives the prototype here, not one of the houses placed above.
    EXPECT_EQ(eId("house").Entity()->SkeletonOrigin(), eId("house_red"));
    const Game::BuildingBoughtData other(eId("tower"), eTag("north"));
    Send(VisualPatchesManager::kBuildingBought, &other);
    // A patch for the tower exists, but the north's player has only red_roofs on record, so buying
    // a tower changes nothing.
    EXPECT_EQ(eId("tower").Entity()->SkeletonOrigin(), eId("tower"));
}

TEST_F(VisualPatchesTest, TheLobbysExchangeResetsTheRecordAndSendsEveryPatchName)
{
    // Recorded so that the exchange has something to wipe.
    VisualPatchesStaticData::Get().AddPatch(0, "red_roofs");
    Send(VisualPatchesManager::kExchangePatches);
    EXPECT_TRUE(VisualPatchesStaticData::Get().Entries().empty());
    // The names sent are those of the database and not of the old record, which never held
    // tall_towers.
    EXPECT_EQ(Game::Multiplayer::SentVisualPatchData(), (std::vector<string>{"red_roofs", "tall_towers"}));
}

TEST_F(VisualPatchesTest, ADamagedBuildingKeepsItsHealthAndTheMarkerAtItGoes)
{
    // Unspawned, so that the health and the stamp flag are in place before the building spawns.
    xEntity::eEntity* house = Place("house", "north", false);
    auto* health = static_cast<Game::Health*>(house->ExtenderCreate("health"));
    // The maximum is set first, so that 100 stands for a building at half its health.
    health->SetMaxHealth(200.0f);
    health->SetHealth(100.0f, true);
    // The dummies beside it are the test's own.
    Game::Extender<Game::Building>(house)->stampset = true;
    house->Spawn();
    xEntity::eEntity* extra = scene->Entity({});
    // Set after the spawn on the building extender that the re-skin will replace. The entity it
    // points to has to go along with the old extender.
    Game::Extender<Game::Building>(house)->extraEntity = extra;
    xEntity::eEntity* dummy = Place("vhdummy", "north");
    // This dummy lies 0.05 from the house and counts as its marker. The other lies 1 away and has
    // to stay.
    dummy->SetPlacementMatrix(Matrix34(house->Orientation(), house->Position() + Vec3(0.05f, 0, 0)), nullptr);
    xEntity::eEntity* farDummy = Place("vhdummy", "north");
    farDummy->SetPlacementMatrix(Matrix34(house->Orientation(), house->Position() + Vec3(1, 0, 0)), nullptr);
    int announced = 0;
    // The listener counts into the local above it, which therefore has to outlive it.
    struct Listener : eEventable {
        explicit Listener(int& count) : count(count) { SetHandler(VisualPatchesManager::kDummyRemoved); }
        void HandleEvent(eEvent&) override { ++count; }
        int& count;
    } listener(announced);

    manager->ReplaceSkeleton(house, eId("house_red"));
    // Health is not among the extenders that are rebuilt, so the pointer taken before the re-skin
    // is still good.
    EXPECT_EQ(health->Current(), 100.0f);
    // Asked of the new building extender: its damage was brought back exactly once.
    EXPECT_EQ(Game::Extender<Game::Building>(house)->DamageRebuilds(), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(dummy->Deleting());
    EXPECT_FALSE(farDummy->Deleting());
    EXPECT_TRUE(extra->Deleting());
}

TEST_F(VisualPatchesTest, AReskinIsAnnouncedBeforeAndAfterAndSaidInsideAQuant)
{
    xEntity::eEntity* house = Place("house", "north");
    // Notes what the entity wears at the moment of each event. Read after the re-skin, both notes
    // would show the new look.
    struct Listener : eEventable {
        Listener()
        {
            SetHandler(VisualPatchesManager::kSkeletonReplacing);
            SetHandler(VisualPatchesManager::kSkeletonReplaced);
        }
        void HandleEvent(eEvent& event) override
        {
            const auto* data = dynamic_cast<const Game::SkeletonReplaceData*>(event.Data());
            // A failed assertion leaves this handler only, not the test. The line after it is then
            // not reached with a null pointer.
            ASSERT_NE(data, nullptr);
            heard.push_back({uint32_t(event), data->entity, data->raw, data->entity->SkeletonOrigin()});
        }
        struct Heard {
            uint32_t id;
            xEntity::eEntity* entity;
            eId raw;
            eId wearing;
        };
        std::vector<Heard> heard;
    } listener;
    xTest::eConsoleCapture capture;
    {
        // Inside a quant the game's synced generator is in force.
        xRnd::eRandomizer* previous = xRnd::randomizer;
        // The generator in force is a global, so it is swapped for this one call and put back at
        // once. Otherwise the second re-skin below would count as inside a quant too.
        xRnd::randomizer = &xRnd::synced;
        manager->ReplaceSkeleton(house, eId("house_red"));
        xRnd::randomizer = previous;
    }
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].id, VisualPatchesManager::kSkeletonReplacing);
    // The same raw is named in both events. Only the look worn tells before from after: the house
    // first, house_red second.
    EXPECT_EQ(listener.heard[0].wearing, eId("house"));
    EXPECT_EQ(listener.heard[1].id, VisualPatchesManager::kSkeletonReplaced);
    EXPECT_EQ(listener.heard[1].wearing, eId("house_red"));
    for (const auto& heard : listener.heard) {
        EXPECT_EQ(heard.entity, house);
        EXPECT_EQ(heard.raw, eId("house_red"));
    }
    // The rest are the spawn effects missing the house's build area as it
    // spawns again.
    const strings lines = capture.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "VisualPatchesManager::ReplaceSkeleton inside quant ");
    // rfind() with position 0 gives 0 only if the line begins with the text, so this is a test of
    // the prefix.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("Can't find build area zone in building ", 0), 0u) << lines[i];

    // Outside a quant nothing is said; a raw without a prototype changes
    // nothing but is announced all the same.
    capture.Clear();
    // Kept to be compared afterwards: a placer that is still the same object shows that nothing
    // was rebuilt.
    auto* placer = house->ExtenderFind("placer");
    manager->ReplaceSkeleton(house, eId("no_such_raw"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(house->SkeletonOrigin(), eId("house_red"));
    EXPECT_EQ(house->ExtenderFind("placer"), placer);
    // Two events from the first re-skin and two from this one, which changed nothing.
    EXPECT_EQ(listener.heard.size(), 4u);
}

TEST_F(VisualPatchesTest, TheOccupantsOfTheOldPlacesGoAndTheNewPlacesCome)
{
    xEntity::eEntity* house = Place("house", "north");
    auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(house->ExtenderFind("placer"));
    ASSERT_NE(placer, nullptr);
    xEntity::eEntity* guest = scene->Entity({});
    // The guest sits at "seat", a place that the red model does not have.
    ASSERT_TRUE(xEntity::LinkToPlace(guest, house, placer->GetPlace(eTag("seat"))));

    manager->ReplaceSkeleton(house, eId("house_red"));
    EXPECT_TRUE(guest->Deleting());
    // Fetched again, because the re-skin makes a new placer and the old pointer is no longer good.
    placer = static_cast<xEntity::xLinkage::ePlacer*>(house->ExtenderFind("placer"));
    ASSERT_NE(placer, nullptr);
    EXPECT_TRUE(placer->GetPlace(eTag("lookout")).Valid());
    // Asking for a place that is gone does not fail. It gives one that is not Valid().
    EXPECT_FALSE(placer->GetPlace(eTag("seat")).Valid());
}

TEST_F(VisualPatchesTest, ADeadBuildingGetsTheNewLookButNotItsOldState)
{
    xEntity::eEntity* house = Place("house", "north", false);
    // Created under its full name and found again by the part before the dot.
    house->ExtenderCreate("ideath.buildingdeath");
    xTest::eTextReader dead("{is_alive 0}");
    // The building is made dead by loading the flag before it spawns, without going through an
    // actual death.
    house->ExtenderFind("ideath")->Load(dead.reader);
    house->Spawn();
    // Makes sure that the setup worked, as a living building would take the other path and keep
    // its mood.
    ASSERT_TRUE(Game::IsDead(house));
    Game::Extender<Game::Building>(house)->brownie.mood.current = 42.0f;

    manager->ReplaceSkeleton(house, eId("house_red"));
    EXPECT_EQ(house->SkeletonOrigin(), eId("house_red"));
    EXPECT_NE(Game::Extender<Game::ItemsAttachment>(house), nullptr);
    auto* building = Game::Extender<Game::Building>(house);
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(building->recreated);
    // The mark of 42 is gone and the new extender has the high mood it starts with. A living
    // building would have carried the 42 over.
    EXPECT_EQ(building->brownie.mood.current, Game::Utils::Brownie::kHighMood);
}

TEST_F(VisualPatchesTest, TheAppliedPatchesAreStoredInOrderAndLoadBackOnce)
{
    // Applied in the reverse of the database's order, so that the stored list can be seen to
    // follow the order of applying. No house or tower stands here, yet both patches are recorded.
    manager->ApplyPatch(eTag("north"), *VisualPatchesDB::Get().Find("tall_towers"));
    manager->ApplyPatch(eTag("north"), *VisualPatchesDB::Get().Find("red_roofs"));
    const std::string text = xTest::Written([&](auto& w) { manager->Store(w, nullptr); });
    EXPECT_NE(text.find("applied_patch \"tall_towers\""), std::string::npos) << text;

    // A new scene's manager starts empty.
    manager->Init();
    EXPECT_TRUE(manager->AppliedPatches().empty());
    // The third entry repeats the first, and after loading the name is listed once, at its first
    // place.
    xTest::eTextReader in(R"({applied_patch "tall_towers"} {applied_patch "red_roofs"} {applied_patch "tall_towers"})");
    manager->Load(in.reader);
    EXPECT_EQ(manager->AppliedPatches(), (std::vector<string>{"tall_towers", "red_roofs"}));
}

TEST_F(VisualPatchesTest, TheConsoleListsEveryPatchAsAvailable)
{
    // Shows that the command is registered with the console. The one run below is made separately.
    ASSERT_NE(xConsole::StaticBase().AtomFind("vhShowAllVisualPatches"), nullptr);
    // The command comes as a bare pointer that the test has to delete, which the unique_ptr does.
    std::unique_ptr<xScript::eAtom> atom(VisualPatchesManager::MakeShowAllCommand());
    xTest::eConsoleCapture capture;
    // All arguments are null, so the command must manage without any of them.
    atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(capture.Lines(), (strings{"Visual patch {name = red_roofs, status = avaliable}",
                                        "Visual patch {name = tall_towers, status = avaliable}"}));
}

}  // namespace
