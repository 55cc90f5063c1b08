// The home: members kept by level, perks, the occupied sound and the move
// events, the stored form; the jailer's releases.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/perk_table.h"
#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "../support/raised_sounds.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_guild.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_level.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "support/sdl_text.h"

namespace {

using Game::Home;

// Leaves its home when released, as the AI does.
class LeavesOnRelease : public xEntity::eExtender {
public:
    const char* Name() const override { return "leaves_on_release"; }
    eResource* NewObject(unsigned long) const override { return new LeavesOnRelease; }
    // The member leaves while the jailer is still going through the home's inhabitants, which is
    // the case the release test needs. Until a test sets the home, a release does nothing.
    void OnNotify(xEntity::eNotify&) override
    {
        if (Notify<Game::NC_Released>() && home)
            home->RemoveInhabitant(Owner());
    }
    // Not owned; the home has to outlive the notices that reach this extender.
    Home* home = nullptr;
};
// Built during static initialisation, so the name is registered before a test asks ExtenderCreate
// for it.
const xEntity::eFactoryEntry leavesEntry("leaves_on_release", [] { return static_cast<xEntity::eExtender*>(new LeavesOnRelease); });

// The cast is unchecked and rests on the name belonging to NoticeProbe alone. Units from Member
// carry the probe; for others the result is null.
NoticeProbe* Probe(const xEntity::eEntity* unit) { return static_cast<NoticeProbe*>(unit->ExtenderFind("notice_probe")); }

std::vector<eTag> PerkNames(const xEntity::eEntity* unit) { return HeldPerks(unit); }

// Every test starts with an empty home on a building of the kingdom "north". Since the recorder of
// reports is a member too, tests that expect an exact number of reports also rely on the set-up
// making none.
class HomeTest : public testing::Test {
protected:
    HomeTest()
    {
        building = scene.Entity({"home", "test_building", "test_nationality"});
        Game::Extender<Game::EntityNationality>(building)->SetFatherLand(Game::KingdomDescriptor(eTag("north")));
        home = Game::Extender<Home>(building);
    }

    // Makes a spawned unit of the same kingdom as the home. The raw id gives its type, which the
    // jailer test matches against what a guild sells; the hero flag adds the class that decides
    // whether the jailer considers it.
    xEntity::eEntity* Member(int level, bool hero = false, const char* raw = "peasant")
    {
        xEntity::eEntity* unit = scene.Entity({"level", "test_rpg", "test_entity_classes", "test_unit",
                                               "test_nationality", "notice_probe"});
        unit->RawId(xEntity::xRaw::eId(raw));
        Game::Level* extender = Game::Extender<Game::Level>(unit);
        // Raised first, because SetLevel ignores a level outside the range.
        extender->SetMaxLevel(10);
        // A new level extender already stands at 1, so there is nothing to set for it.
        if (level > 1)
            extender->SetLevel(level);
        if (hero)
            Game::Extender<Game::EntityClasses>(unit)->Add(eTag("hero"));
        // Game mode deletes a member without a kingdom.
        Game::Extender<Game::EntityNationality>(unit)->SetFatherLand(Game::KingdomDescriptor(eTag("north")));
        return unit;
    }

    void LoadPerks(const char* block)
    {
        // Load goes straight to the existing home, which keeps its building and members, so perks
        // can be set after the scene is built.
        xTest::eTextReader reader(block);
        home->Load(reader.reader);
    }

    // Declared first and so destroyed last. The two pointers below it refer to objects of this
    // scene and are not owned by the fixture.
    ExtenderScene scene;
    xEntity::eEntity* building;
    Home* home;
    ReportRecorder reports;
};

TEST_F(HomeTest, InhabitantsAreSortedByLevelAndVisitorsMoveIn)
{
    xEntity::eEntity* strong = Member(5);
    xEntity::eEntity* weak = Member(2);
    xEntity::eEntity* other = Member(5);
    xEntity::eEntity* levelless = scene.Entity({"test_entity_classes"});
    // Adding someone twice is refused with false. Moving in as an inhabitant ends the visit, so
    // weak is no visitor afterwards.
    EXPECT_TRUE(home->AddVisitor(weak));
    EXPECT_FALSE(home->AddVisitor(weak));
    EXPECT_TRUE(home->AddInhabitant(strong));
    EXPECT_TRUE(home->AddInhabitant(weak));
    EXPECT_FALSE(home->AddInhabitant(weak));
    EXPECT_FALSE(home->IsVisitor(weak));
    EXPECT_TRUE(home->AddInhabitant(other));
    // Without a level extender a unit counts as level 0, reported.
    EXPECT_TRUE(home->AddInhabitant(levelless));
    // Added as strong (5), weak (2), other (5), levelless (0). The list is ordered by rising
    // level, and strong stays before other because equal levels keep the order of arrival.
    EXPECT_EQ(home->Inhabitants(), (std::vector<xEntity::eEntity*>{levelless, weak, strong, other}));
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_NE(reports.lines.front().find("Cannot find 'Level' extender"), std::string::npos);

    // An inhabitant may visit too.
    EXPECT_TRUE(home->AddVisitor(strong));
    EXPECT_TRUE(home->IsInhabitant(strong));
    EXPECT_TRUE(home->IsVisitor(strong));
    // Added as "Knight" and asked for as "knight": class names match without regard to case.
    Game::Extender<Game::EntityClasses>(strong)->Add(eTag("Knight"));
    EXPECT_TRUE(home->HasInhabitantOfClass(eTag("knight")));
    EXPECT_TRUE(home->HasVisitorOfClass(eTag("knight")));
    EXPECT_FALSE(home->HasInhabitantOfClass(eTag("mage")));
    EXPECT_TRUE(home->RemoveVisitor(strong));
    EXPECT_FALSE(home->RemoveVisitor(strong));
}

TEST_F(HomeTest, TheFirstInhabitantStartsTheSoundAndTheLastLeavingStopsItWithPerksAndEvents)
{
    const PerkTable perks(Perk("rested", "", {Effect("kicked")}) + Perk("fed", "", {Effect("kicked")}) +
                          Perk("tired", "", {Effect("kicked")}));
    // "rested" is listed twice in different case, yet a member ends up holding it once, as the
    // check on the first unit's perks shows.
    LoadPerks("{enter_perks \"Rested\" \"fed\" \"rested\"} {leave_perks tired}");
    EventRecorder<Game::eHomeMove> entered(Game::EVENT_HOME_ENTERED);
    EventRecorder<Game::eHomeMove> left(Game::EVENT_HOME_LEFT);
    RaisedSounds sounds;
    // The building needs a sound set under this name before anyone moves in, or there would be
    // nothing to start. The key built below is the set's name, a slash and the sound's number.
    sounds.Give(building, "home");
    const std::string occupied = "home/" + std::to_string(Home::kOccupiedSound);
    xEntity::eEntity* first = Member(1);
    xEntity::eEntity* second = Member(1);
    home->AddInhabitant(first);
    EXPECT_TRUE(sounds.Playing(occupied));
    home->AddInhabitant(second);
    EXPECT_EQ(PerkNames(first), (std::vector<eTag>{eTag("rested"), eTag("fed")}));
    ASSERT_EQ(entered.records.size(), 2u);
    // The event carries the Building extender, not the entity it sits on.
    EXPECT_EQ(entered.records[0].building, Game::Extender<Game::Building>(building));

    EXPECT_TRUE(home->RemoveInhabitant(first));
    // A failed removal sends no event: three calls are made, but the count at the end is two.
    EXPECT_FALSE(home->RemoveInhabitant(first));
    // One inhabitant is left, so the sound must go on; it stops with the second removal.
    EXPECT_TRUE(sounds.Playing(occupied));
    EXPECT_TRUE(home->RemoveInhabitant(second));
    EXPECT_FALSE(sounds.Playing(occupied));
    // Leaving adds its perk after those gained on entering, hence the look at the last one.
    EXPECT_EQ(PerkNames(second).back(), eTag("tired"));
    EXPECT_EQ(left.records.size(), 2u);
}

TEST_F(HomeTest, AFifthPerkIsLeftOutAndNamed)
{
    // Six names for four places: a to d are kept. Both e and f are surplus, but there is a single
    // report and it names e, the first one left out.
    LoadPerks("{enter_perks a b c d e f}");
    EXPECT_EQ(home->EnterPerks().count, 4);
    EXPECT_EQ(home->EnterPerks().tags[3], eTag("d"));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("more than 4 perks; \"e\""), std::string::npos) << reports.lines[0];
}

TEST_F(HomeTest, TheCheckedAccessorReportsAMissingHomeWhereItsFormIsAskedFor)
{
    // The checked look-up exists for const and non-const entities. With a home present both return
    // it and report nothing.
    EXPECT_EQ(Game::CheckedExtender<Home>(building), home);
    const xEntity::eEntity* reading = building;
    EXPECT_EQ(Game::CheckedExtender<Home>(reading), home);
    EXPECT_TRUE(reports.lines.empty());

    xEntity::eEntity* plain = scene.Entity({"test_building"});
    const xEntity::eEntity* readOnly = plain;
    // Holds the entity asked, the result, and the number the report must show, which differs
    // between the const and the non-const form.
    struct Case {
        const xEntity::eEntity* asked;
        Home* found;
        int line;
    };
    // A non-const entity asks for changing, a const one for reading.
    const Case cases[] = {
        {plain, Game::CheckedExtender<Home>(plain), 85},
        {plain, Game::CheckedExtender<Home>(readOnly), 93},
        {nullptr, Game::CheckedExtender<Home>(static_cast<xEntity::eEntity*>(nullptr)), 85},
    };
    // The look-ups ran while the array was being filled. Braced lists are evaluated from left to
    // right, so report i belongs to case i. The null in the last case is cast to a non-const
    // pointer to pick that form.
    ASSERT_EQ(reports.lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].found, nullptr);
        // The whole line is compared, with the entity described by the same helper, which has to
        // accept null for the last case.
        EXPECT_EQ(reports.lines[i], "Game/EntityExtenders/Home(" + std::to_string(cases[i].line) + ") : " +
                                        Utility::DescribeEntity(cases[i].asked) +
                                        " - Cannot find 'Home' extender. Check '.def' file for errors: "
                                        "expression failed: extender != NULL");
    }
}

TEST_F(HomeTest, MembersAreStoredByIdAnEmptyHomeAsEmptyAndDeletedOnesDropped)
{
    Home prototype;
    // An empty home still writes a mark, so its block differs from one that says nothing about
    // members.
    EXPECT_EQ(xTest::Written([&](auto& w) { home->Store(w, &prototype); }), "{empty}\r\n");
    {
        // This home has no building; loading must work without an owner.
        Home loaded;
        xTest::eTextReader reader("{empty}");
        loaded.Load(reader.reader);
        EXPECT_TRUE(loaded.Inhabitants().empty());
        EXPECT_TRUE(loaded.Visitors().empty());
    }

    xEntity::eEntity* unit = Member(1);
    xEntity::eEntity* guest = Member(1);
    home->AddInhabitant(unit);
    home->AddVisitor(guest);
    const std::string text = xTest::Written([&](auto& w) { home->Store(w, &prototype); });
    Home loaded;
    // The extra entry uses an id that no entity here has. The two real members must still load,
    // and the bad id adds one report and no empty place in the list.
    xTest::eTextReader reader((text + "{unit 0xfffe}").c_str());
    loaded.Load(reader.reader);
    EXPECT_EQ(loaded.Inhabitants(), (std::vector<xEntity::eEntity*>{unit}));
    EXPECT_EQ(loaded.Visitors(), (std::vector<xEntity::eEntity*>{guest}));
    // An id naming no entity is reported and skipped.
    ASSERT_EQ(reports.lines.size(), 1u);

    // A deleted member is dropped at the next game-mode quant.
    Utility::DeleteEntityNow(guest);
    // Deletion empties the member's place but does not shorten the list, so code that walks the
    // members outside game mode can meet null.
    EXPECT_EQ(home->Visitors(), (std::vector<xEntity::eEntity*>{nullptr}));
    scene.Step(40);
    // A step outside game mode leaves the empty place alone; the same step in game mode removes
    // it.
    EXPECT_EQ(home->Visitors().size(), 1u);
    scene.scene.GameMode(true);
    scene.Step(40);
    EXPECT_TRUE(home->Visitors().empty());
    EXPECT_EQ(home->Inhabitants().size(), 1u);
    // A settled home leaves the quant; a deletion brings it back.
    scene.Step(40);
    Utility::DeleteEntityNow(unit);
    scene.Step(40);
    EXPECT_TRUE(home->Inhabitants().empty());
}

TEST_F(HomeTest, TheJailerReleasesHeroesOnlyToBuildingsThatTakeThem)
{
    // The jailer is added to the home's own building, where it finds the inhabitants to release.
    building->ExtenderCreate("jailer");
    xEntity::eEntity* hero = Member(1, true, "hero_ranger");
    xEntity::eEntity* peasant = Member(1);
    xEntity::eEntity* mage = Member(1, true, "hero_mage");
    xEntity::eEntity* second = Member(1, true, "hero_ranger");
    // The rangers stand next to each other, and with equal levels the home keeps that order. When
    // the first leaves during its release, the second moves into its place, so a plain walk over
    // the live list would skip it.
    for (xEntity::eEntity* unit : {hero, second, peasant, mage}) {
        Homeland(unit, "north");
        // The home is set before the unit moves in, so each later release makes the unit leave.
        static_cast<LeavesOnRelease*>(unit->ExtenderCreate("leaves_on_release"))->home = home;
        home->AddInhabitant(unit);
    }
    // The guild offers rangers: only the ranger goes to it.
    xEntity::eEntity* guild = scene.Entity({"test_building", "test_nationality", "entity_seller"});
    Homeland(guild, "north");
    Game::Trading::Shop shop(guild);
    // What the shop sells decides which heroes the building takes; here that is the ranger type
    // alone.
    shop.Add(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
    Game::Guild::OfferedUnits units(guild);
    // The unit offered is a peasant, yet both rangers have been released by now: the match is with
    // the shop's goods, not with the unit added.
    units.Add(peasant);
    // Both rangers go, though each leaves the home as it is released.
    EXPECT_EQ(Probe(hero)->released, 1);
    EXPECT_EQ(Probe(second)->released, 1);
    // A released hero belongs to the building that took it.
    EXPECT_EQ(Game::Extender<Game::Unit>(hero)->OwnerBuilding(), guild);
    EXPECT_EQ(Probe(mage)->released, 0);
    // It left on its release and has to be back home to be released again, so its count goes from
    // 1 to 2 below.
    home->AddInhabitant(hero);

    // An announced building gives every hero of its kingdom that a
    // building of the kingdom takes an owner: the rangers' guild and a
    // mages' tower have room for more of their kinds.
    xEntity::eEntity* tower = scene.Entity({"test_building", "test_nationality", "entity_seller"});
    Homeland(tower, "north");
    Game::Trading::Shop mages(tower);
    mages.Add(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_mage"), 0));
    for (const auto& [open, sold] : {std::pair(guild, &shop), std::pair(tower, &mages)}) {
        // The cast relies on the entry at 0 being the CommodityUnit added above. The limit is
        // changed directly in the price list, so the seller is marked dirty afterwards.
        static_cast<Game::Trading::CommodityUnit&>(sold->GetPriceList(Game::Trading::kUnits)[0]).guildLimit.max_count = 10.0f;
        Game::Extender<Game::Trading::EntitySeller>(open)->MarkDirty();
    }
    // The guild is announced, yet the mage goes to the tower: the announcement starts a search
    // over the kingdom's buildings and does not limit it to the one named. The peasant stays,
    // being no hero.
    Game::Building::Announce(guild);
    EXPECT_EQ(Probe(hero)->released, 2);
    EXPECT_EQ(Probe(mage)->released, 1);
    EXPECT_EQ(Probe(peasant)->released, 0);
    EXPECT_EQ(Game::Extender<Game::Unit>(mage)->OwnerBuilding(), tower);
    // A null building is accepted and releases nobody.
    Game::Building::Announce(nullptr);
    EXPECT_EQ(Probe(mage)->released, 1);
}

}  // namespace
