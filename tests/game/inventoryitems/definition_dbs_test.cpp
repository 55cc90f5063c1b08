// The artefact, elixir and enchant tables: their caps, the refused entries
// with their lines, the enchant's need, and the console listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/perk_table.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_definitions_console.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "io/repository.h"
#include "script/atom.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

// A definition node of the attributes given as name and value pairs.
std::string Entry(std::initializer_list<std::pair<const char*, std::string>> values)
{
    // A pair of "name" and "Ring" becomes <e><s_name>Ring</s_name></e>. Values go in as they are,
    // without escaping, so they must not hold markup characters.
    std::string node = "<e>";
    for (const auto& [name, value] : values)
        node += std::string("<s_") + name + ">" + value + "</s_" + name + ">";
    return node + "</e>";
}

// Members are built in order, so the recorder starts after the perk table and the lines counted in
// the tests come from what happens later.
class DefinitionsTest : public RepositoryTest {
protected:
    void Mount(const std::string& relative, const std::string& children)
    {
        // The file is written with capitals, as in GameData/Units/Unit_Enchants.xml, while the
        // tables name it in small letters in their messages. Loading it therefore depends on a
        // lookup that ignores case.
        Write("res/GameData/Units/" + relative, "<root>" + children + "</root>");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    std::vector<string> Names(const auto& base)
    {
        std::vector<string> names;
        base.CollectNames(names);
        return names;
    }

    // "haste" and "burn" are the perks defined here. The names "nothing" and "lost" used in the
    // entries are left out on purpose, to be refused as missing.
    const PerkTable perks{Perk("haste", "", {Effect("speed", "<f_value>2</f_value>")}) + Perk("burn", "", {})};
    ReportRecorder reports;
};

TEST_F(DefinitionsTest, EnchantsPastThirtyTwoAreLeftUnread)
{
    std::string children;
    // Forty entries, E0 to E39, against a cap of 32: E0 to E31 are kept, so the last name listed
    // is "e31", in small letters.
    for (int i = 0; i < 40; ++i)
        children += Entry({{"name", "E" + std::to_string(i)}, {"perk", "burn"}, {"type", "enchant_attack"}});
    Mount("Unit_Enchants.xml", children);
    xTest::eConsoleCapture console;
    Game::EnchantsDB db;
    db.Load();
    EXPECT_EQ(db.Size(), 32u);
    EXPECT_EQ(Names(db).back(), "e31");
    EXPECT_EQ(db.Find(eTag("e0"))->need, Game::AI::kPurchaseEnchantAttack);
    // The cap is silent: the eight entries left over bring no report. front() is evaluated only if
    // the check fails, and then there is at least one line.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
    EXPECT_NE(console.Text().find("Loaded file \"/gameData/units/unit_enchants.xml\"."), std::string::npos)
        << console.Text();
}

TEST_F(DefinitionsTest, ARedefinitionAMissingPerkAndAMissingAttributeAreReportedAndSkipped)
{
    // Two of the five entries are good. "RING" is the same name as "Ring", cloak has an unknown
    // perk and boots has no perk at all; crown comes last to show that reading goes on after a
    // refusal.
    Mount("Unit_Artefacts.xml", Entry({{"name", "Ring"}, {"perk", "haste"}}) + Entry({{"name", "RING"}, {"perk", "burn"}}) +
                                    Entry({{"name", "cloak"}, {"perk", "nothing"}}) + Entry({{"name", "boots"}}) +
                                    Entry({{"name", "crown"}, {"perk", "burn"}}));
    Game::ArtefactsDB db;
    db.Load();
    EXPECT_EQ(Names(db), (std::vector<string>{"ring", "crown"}));
    // The first definition wins: the second one would have brought "burn".
    EXPECT_EQ(db.Find(eTag("ring"))->perk, eTag("haste"));
    ASSERT_EQ(reports.lines.size(), 3u);
    EXPECT_EQ(reports.lines[0], "InventoryItems/ArtefactsDB(0) : Artefact ring redifinition ");
    EXPECT_EQ(reports.lines[1], "InventoryItems/ArtefactsDB(0) : Can't load artefact cloak cause perk nothing not exists");
    // Entries are counted from zero and refused ones count too, so boots, the fourth node, is
    // entry 3.
    EXPECT_NE(reports.lines[2].find("\"/gameData/units/unit_artefacts.xml\", entry 3: "), std::string::npos)
        << reports.lines[2];
}

TEST_F(DefinitionsTest, EachTableHasItsOwnLines)
{
    // A refused entry does not take its name. The first swift fails on its perk, the second is
    // accepted, and only the third is a redefinition.
    Mount("Unit_Elixirs.xml", Entry({{"name", "swift"}, {"type", "speed"}, {"perk", "lost"}}) +
                                  Entry({{"name", "Swift"}, {"type", "speed"}, {"perk", "haste"}}) +
                                  Entry({{"name", "swift"}, {"type", "speed"}, {"perk", "haste"}}));
    // An unknown type does not refuse an enchant. The first frost is kept with the need of "max",
    // so the second is turned away as a redefinition although its type is valid.
    Mount("Unit_Enchants.xml", Entry({{"name", "fire"}, {"perk", "lost"}, {"type", "enchant_attack"}}) +
                                   Entry({{"name", "frost"}, {"perk", "burn"}, {"type", "Sorcery"}}) +
                                   Entry({{"name", "frost"}, {"perk", "burn"}, {"type", "enchant_static"}}));
    Game::ElixirsDB elixirs;
    elixirs.Load();
    Game::EnchantsDB enchants;
    enchants.Load();
    EXPECT_EQ(elixirs.Find(eTag("swift"))->type, eTag("speed"));
    EXPECT_EQ(enchants.Find(eTag("frost"))->need, Game::AI::kPurchaseNone) << "a type of no need: \"max\"";
    // The lines stand in the order they were reported, which requires the elixirs to be loaded
    // before the enchants above.
    const std::vector<std::string> expected{
        "InventoryItems/ElixirsDB(0) : Can't load elixir swift cause perk lost not exists",
        "InventoryItems/ElixirsDB(0) : Elixir swift redifinition ",
        "InventoryItems/EnchantsDB(0) : Can't load enchant \"fire\" cause perk \"lost\" not exists.",
        "InventoryItems/EnchantsDB(0) : Enchant \"frost\": type \"Sorcery\" is no need; \"max\" taken.",
        "InventoryItems/EnchantsDB(0) : Enchant \"frost\" redifinition. Check \"/gameData/units/unit_enchants.xml\" "
        "file for errors.",
    };
    EXPECT_EQ(reports.lines, expected);
}

TEST_F(DefinitionsTest, MissingFilesLeaveArtefactsAndElixirsEmptySilentlyAndEnchantsSayIt)
{
    // Nothing is mounted in this test, so none of the three files can be found.
    Game::ArtefactsDB artefacts;
    artefacts.Load();
    Game::ElixirsDB elixirs;
    elixirs.Load();
    EXPECT_TRUE(reports.lines.empty());
    Game::EnchantsDB enchants;
    enchants.Load();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"InventoryItems/EnchantsDB(0) : Cannot load "
                                                  "\"/gameData/units/unit_enchants.xml\" document."}));
}

TEST_F(DefinitionsTest, TheListingsWriteOneLineADefinition)
{
    Mount("Unit_Artefacts.xml", Entry({{"name", "ring"}, {"perk", "haste"}}));
    // The listing command reads the application's own table, not one made here. That table
    // outlives the test, so it is cleared before use and again at the end.
    Game::ArtefactsDB* artefacts = Game::Application::Instance().GetArtefactsDB();
    artefacts->Clear();
    xTest::eConsoleCapture console;
    // The maker returns a bare pointer and the caller owns it. The command needs none of its five
    // arguments, so nulls will do.
    std::unique_ptr<xScript::eAtom> list(Game::MakeEnumArtefactsCommand());
    list->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(console.Text().find("Artefact {"), std::string::npos) << "an empty table prints nothing";
    // The empty case has to be checked before this point, because the console capture keeps
    // collecting and the second listing lands in the same text.
    artefacts->Load();
    list->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(console.Text().find("Artefact {name = ring; perk = haste}"), std::string::npos) << console.Text();
    artefacts->Clear();
}

}  // namespace
