// The decoration tables from their file: weapons in groups, units with
// their weapon groups, armour grades and upgrades; each faulty element is
// reported and skipped.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_unit_decour.h"
#include "io/repository.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::UnitDecour;

// Writes small XML files into a mounted temporary folder, has the loader read them into its static
// tables of weapons, groups and units, and checks the entries, the lookups and the reports. The
// tables outlive each test, and a load without force leaves filled tables alone, so the fixture
// clears them at the end. Names are matched without regard to case, and a backslash in a weapon's
// name is read as a slash.
class UnitDecourTest : public RepositoryTest {
protected:
    ~UnitDecourTest() override { UnitDecour::Clear(); }

    void Mount(const std::string& xml)
    {
        Write("res/GameData/Units/Unit_Decour.xml", xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
};

// The cost is passed as text so that a case can put in a value the loader must refuse, such as
// -45.
std::string Weapon(const char* name, const char* cost)
{
    return std::string("<w><s_name>") + name + "</s_name><f_cost>" + cost +
           "</f_cost><s_soundtype>blade</s_soundtype><f_timeDiff>1</f_timeDiff></w>";
}

// Swords is filled with sword at 30, axe and club, then met again with two entries: sword at 35
// replaces the first, mace replaces axe, and club is cut off. Armour grade 1 also comes twice, and
// its later cost of 12 stands. Spears has no group of its own.
const std::string kFile =
    "<root><Weapons>"
    "<g><s_group>Swords</s_group>" + Weapon("Items\\Sword", "30") + Weapon("axe", "45") + Weapon("club", "5") + "</g>"
    "<g><s_group>bows</s_group>" + Weapon("bow", "20") + "</g>"
    // The group met again: two entries, read into the first two.
    "<g><s_group>SWORDS</s_group>" + Weapon("Items\\Sword", "35") + Weapon("mace", "50") + "</g>"
    "</Weapons><Units>"
    "<u><s_n>Knight</s_n><UseableWeapons><s_a>swords</s_a><s_b>spears</s_b></UseableWeapons>"
    "<Armour><a><i_grade>1</i_grade><f_cost>10</f_cost><s_item>mail</s_item><s_attachpoint>Chest</s_attachpoint></a>"
    "<a><i_grade>2</i_grade><f_cost>25</f_cost></a>"
    "<a><i_grade>1</i_grade><f_cost>12</f_cost></a></Armour>"
    "<Upgrades><x><i_level>3</i_level><s_name>Items\\Helmet</s_name><s_attachpoint>Head</s_attachpoint></x></Upgrades>"
    "</u>"
    "<u><s_n>Peasant</s_n></u>"
    "</Units></root>";

TEST_F(UnitDecourTest, TheFileFillsTheThreeTables)
{
    Mount(kFile);
    UnitDecour::Load(false);

    // A group read again keeps its new size; the names of dropped entries go.
    ASSERT_EQ(UnitDecour::Groups().size(), 2u);
    EXPECT_EQ(UnitDecour::Groups().at(eTag("swords")).size(), 2u);
    const UnitDecour::WeaponEntry* sword = UnitDecour::Find(eTag("items/sword"));
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->price.Get(0), 35.0f);
    EXPECT_TRUE(sword->price.IsUsed(1));
    ASSERT_NE(dynamic_cast<const Game::Weapon*>(sword->item.get()), nullptr);
    EXPECT_EQ(sword->item->GetRawId().Text(), "items/sword");
    // A replaced name must leave the index too, or axe would still lead to the slot that now holds
    // mace.
    EXPECT_EQ(UnitDecour::Find(eTag("axe")), nullptr);
    EXPECT_EQ(UnitDecour::Find(eTag("club")), nullptr);
    ASSERT_NE(UnitDecour::Find(eTag("MACE")), nullptr);
    EXPECT_EQ(UnitDecour::Find(eTag("mace"))->price.Get(0), 50.0f);

    const UnitDecour::UnitRecord* knight = UnitDecour::FindUnit(xEntity::xRaw::eId("KNIGHT"));
    ASSERT_NE(knight, nullptr);
    // The list keeps the group names in file order, even one that no weapon group defines.
    EXPECT_EQ(knight->useableWeapons, (std::vector<eTag>{eTag("swords"), eTag("spears")}));
    ASSERT_EQ(knight->armour.size(), 2u);
    EXPECT_EQ(knight->armour.at(1).price.Get(0), 12.0f);
    const auto* mail = dynamic_cast<const Game::Armour*>(knight->armour.at(2).item.get());
    ASSERT_NE(mail, nullptr);
    // The grade 2 element names no item, but an armour item is still made and given the grade.
    EXPECT_EQ(mail->grade, 2);
    ASSERT_EQ(knight->upgrades.size(), 1u);
    EXPECT_EQ(knight->upgrades[0].level, 3);
    EXPECT_EQ(knight->upgrades[0].name, "items/helmet");
    EXPECT_EQ(knight->upgrades[0].attachPoint, eTag("head"));

    struct Case {
        const char* unit;
        const char* weapon;
        bool can;
    };
    // A unit may use a weapon whose group is on its list: mace replaced axe among the swords, so
    // mace passes and axe fails. An unlisted group, a unit without a list and an unknown unit all
    // give false.
    for (const Case& c : {Case{"knight", "Items\\SWORD", true}, Case{"knight", "mace", true}, Case{"knight", "bow", false},
                          Case{"knight", "axe", false}, Case{"peasant", "mace", false}, Case{"nobody", "mace", false}})
        EXPECT_EQ(UnitDecour::CanUseWeapon(xEntity::xRaw::eId(c.unit), c.weapon), c.can) << c.unit << " " << c.weapon;
}

TEST_F(UnitDecourTest, WithoutForceTheLoadedTablesStay)
{
    Mount(kFile);
    UnitDecour::Load(false);
    Mount("<root><Weapons><g><s_group>staves</s_group>" + Weapon("staff", "9") + "</g></Weapons></root>");
    // Changes nothing, because the tables are already filled; only the forced load below drops
    // mace and brings in staff.
    UnitDecour::Load(false);
    EXPECT_NE(UnitDecour::Find(eTag("mace")), nullptr);
    EXPECT_EQ(UnitDecour::Find(eTag("staff")), nullptr);
    UnitDecour::Load(true);
    EXPECT_EQ(UnitDecour::Find(eTag("mace")), nullptr);
    EXPECT_NE(UnitDecour::Find(eTag("staff")), nullptr);
    // A file without units leaves that table empty.
    EXPECT_TRUE(UnitDecour::Units().empty());
}

TEST_F(UnitDecourTest, AFileThatDoesNotLoadKeepsTheTables)
{
    // Put in by hand, since this test mounts no file; it shows that a failed load, even a forced
    // one, does not clear the tables.
    UnitDecour::Units()[eTag("kept")];
    xTest::eConsoleCapture console;
    UnitDecour::Load(true);
    EXPECT_NE(console.Text().find("Can't load file \"/gameData/units/unit_decour.xml\""), std::string::npos);
    EXPECT_NE(UnitDecour::FindUnit(eTag("kept")), nullptr);
}

TEST_F(UnitDecourTest, FaultsAreReportedAndTheRestIsRead)
{
    struct Case {
        std::string xml;
        const char* report;
    };
    const std::string good = "<u><s_n>kept</s_n></u>";
    // Each case must give exactly one report. Several files lack the Weapons node altogether and
    // get no report for it, so a node is at fault when present but empty, not when absent.
    for (const Case& c : {
             Case{"<root><Weapons/><Units>" + good + "</Units></root>", "Units/UnitDecour(73) : UnitDecour: node \"Weapons\" is empty."},
             Case{"<root><Weapons><Blades><s_g>x</s_g></Blades></Weapons><Units>" + good + "</Units></root>",
                  "Units/UnitDecour(84) : UnitDecour: node \"Blades\" is empty."},
             Case{"<root><Units/></root>", "Units/UnitDecour(122) : UnitDecour: node \"Units\" is empty."},
             Case{"<root><Units><u><s_n>k</s_n><UseableWeapons/></u>" + good + "</Units></root>",
                  "Units/UnitDecour(156) : UnitDecour: values node \"UseableWeapons\" is empty."},
             Case{"<root><Units><u><s_n>k</s_n><Armour/></u>" + good + "</Units></root>",
                  "Units/UnitDecour(168) : UnitDecour: node \"Armour\" is empty."},
             Case{"<root><Units><u><s_n>k</s_n><Upgrades/></u>" + good + "</Units></root>",
                  "Units/UnitDecour(188) : UnitDecour: node \"Upgrades\" is empty."},
             // A mistyped first value, a missing cost: that element alone is skipped.
             Case{"<root><Units><u><i_n>4</i_n></u>" + good + "</Units></root>", "Units/UnitDecour(54) : "},
             Case{"<root><Units><u><s_n>k</s_n><Armour><a><i_grade>1</i_grade></a></Armour></u>" + good + "</Units></root>",
                  "Units/UnitDecour(54) : "},
             Case{"<root><Units>" + good + "<u>", "Units/UnitDecour(54) : "},
             // A negative cost: the weapon alone is skipped.
             Case{"<root><Weapons><g><s_group>s</s_group>" + Weapon("axe", "-45") + "</g></Weapons><Units>" + good +
                      "</Units></root>",
                  "Units/UnitDecour(54) : Negative value of treasures set"},
         }) {
        Mount(c.xml);
        ReportRecorder reports;
        UnitDecour::Load(true);
        ASSERT_EQ(reports.lines.size(), 1u) << c.xml;
        // Only the start is compared, so a case that ends after the colon checks where the report
        // came from and leaves its message open.
        EXPECT_EQ(reports.lines[0].substr(0, std::string(c.report).size()), c.report) << c.xml;
        if (c.xml.find(good) != std::string::npos && c.xml.back() == '>') {
            EXPECT_NE(UnitDecour::FindUnit(eTag("kept")), nullptr) << c.xml;
        }
    }
}

TEST_F(UnitDecourTest, AWeaponWhoseItemCannotBeMadeKeepsItsPriceAndNoItem)
{
    Game::ItemFactory::instance->Unregister("Weapon");
    Mount("<root><Weapons><g><s_group>s</s_group>" + Weapon("sword", "3") + "</g></Weapons></root>");
    ReportRecorder reports;
    UnitDecour::Load(true);
    // The factory is shared between tests, so the class is registered again before the first
    // ASSERT, which could end this test early and leave later ones unable to make weapons.
    Game::ItemFactory::instance->Register<Game::Weapon>("Weapon", new Game::InventoryItemCreator<Game::Weapon>("Weapon"));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Units/UnitDecour(115) : Class Weapon not found"}));
    ASSERT_NE(UnitDecour::Find(eTag("sword")), nullptr);
    EXPECT_EQ(UnitDecour::Find(eTag("sword"))->price.Get(0), 3.0f);
    // The entry stays in the table for its price, so its users have to reckon with a null item.
    EXPECT_EQ(UnitDecour::Find(eTag("sword"))->item, nullptr);
}

// A weapon without a name, read again under a new one, no longer stands
// for the empty name.
TEST_F(UnitDecourTest, AnUnnamedWeaponReadAgainLeavesTheEmptyName)
{
    // The second group is the first one again, so mace takes over the unnamed weapon's slot and
    // the cost goes from 3 to 5. The empty name must then leave the index.
    Mount("<root><Weapons><g><s_group>s</s_group>" + Weapon("", "3") + "</g>"
          "<g><s_group>S</s_group>" + Weapon("mace", "5") + "</g></Weapons></root>");
    UnitDecour::Load(true);
    EXPECT_EQ(UnitDecour::Weapons().count(eTag("")), 0u);
    ASSERT_NE(UnitDecour::Find(eTag("mace")), nullptr);
    EXPECT_EQ(UnitDecour::Find(eTag("mace"))->price.Get(0), 5.0f);
}

}  // namespace
