// The kingdom bot's spells through the spell-cast panel, the interface's
// selection check, and the user actions it fills, re-created by class name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_make_upgrade_action.h"
#include "game/gui/gui_ressurect_hero_user_action.h"
#include "game/gui/gui_seller_order_user_actions.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "scene/entity/entity_api.h"
#include "support/console_capture.h"
#include "tests/game/sceneextenders/kingdom_ai_world.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/spell_table.h"

namespace {

// Gives the current player's spell book, which the first test empties and refills to decide what
// the bot can cast. That test loosens one condition at a time, from the missing window to the
// units the panel accepts, so each refused move has a single cause. The second lets the bot select
// a tavern that is no living thing and reads the warning. The third needs no world: it records
// actions as text and builds them again from their class names.
Game::Magic::SpellBook& Book()
{
    return Game::PlayerManager::Get()->GetCurrentPlayer()->spellBook;
}

TEST(KingdomAISpellsTest, AnAreaSpellIsCastAtAMapPointAndAnotherOnTheFirstUnitThePanelAccepts)
{
    KingdomAIWorld world;
    // The two differ in the area condition alone, and that decides between a point on the map and
    // a unit.
    const SpellTable table(SpellNode("rain", "", "<conditions area=\"5\"/>") + SpellNode("heal", "", ""));
    xEntity::eEntity* own = world.Unit("knight", "north");
    xEntity::eEntity* foe = world.Unit("orc", "south");
    xTest::eConsoleCapture console;
    // Has to come before the window is made below.
    EXPECT_FALSE(world.bot->Move(8)) << "no window";
    Game::Ui::MainGameWindow window;
    Game::Ui::SpellCastPanel& panel = window.SpellCast();

    // The player may start with spells, so the book is emptied rather than taken to be empty.
    while (!Book().spells.empty())
        Book().RemoveSpell(Book().spells[0]);
    EXPECT_FALSE(world.bot->Move(8)) << "an empty book";

    Book().AddSpell(eTag("rain"));
    EXPECT_FALSE(world.bot->Move(8)) << "the panel refuses points";
    // Though the cast was refused, the spell had already been chosen on the panel.
    EXPECT_EQ(panel.CurrentSpell(), eTag("rain"));
    panel.acceptsPoints = true;
    EXPECT_TRUE(world.bot->Move(8));
    ASSERT_EQ(panel.castPoints.size(), 1u);
    const std::string line = console.Lines().back().c_str();
    // Searching backwards from 0 can match only at the start, so this tests the beginning of the
    // line and leaves the point open.
    EXPECT_EQ(line.rfind("Kingdom Bot: >>> Cast spell rain on position (", 0), 0u) << line;

    // With rain gone, heal is the one spell the bot can pick.
    Book().RemoveSpell(eTag("rain"));
    Book().AddSpell(eTag("heal"));
    EXPECT_FALSE(world.bot->Move(8)) << "no unit accepted";
    // The foe is accepted and the north's own unit is not, so the bot must go on past the north's
    // units to reach it.
    panel.acceptedUnits = {uint16_t(foe->Id())};
    EXPECT_TRUE(world.bot->Move(8));
    EXPECT_EQ(panel.castUnits, (std::vector<uint16_t>{uint16_t(foe->Id())}));
    EXPECT_EQ(console.Lines().back(), "Kingdom Bot: >>> Cast spell heal on unit " + xEntity::Name(foe) + "\n");
    // Added behind the foe, yet it gets the spell: the order is that of the bot's walk through the
    // units, not of the panel's list.
    panel.acceptedUnits.push_back(uint16_t(own->Id()));
    EXPECT_TRUE(world.bot->Move(8));
    EXPECT_EQ(panel.castUnits.back(), own->Id()) << "the north's list comes first";
    EXPECT_TRUE(KingdomAIWorld::applied().empty()) << "the panel casts, not the bot";
}

TEST(KingdomAISpellsTest, AnEntityOfABadSelectKindIsNotSelectedAndWarned)
{
    KingdomAIWorld world;
    // Without a death extender it is no living thing to select.
    xEntity::eEntity* tavern =
        world.scene.Entity({"test_building", "test_nationality", "test_entity_classes", "parts_builder"});
    // The raw name, kingdom and place in the observer's list are given by hand, as the bot needs
    // them to find the tavern.
    tavern->RawId(xEntity::xRaw::eId("tavern"));
    Game::Extender<Game::EntityClasses>(tavern)->Add(eTag("building"));
    Homeland(tavern, "north");
    Game::BuildingObserver::Get()->Add(tavern);
    xTest::eConsoleCapture console;
    // The failed check warns but does not stop the move, which still succeeds.
    EXPECT_TRUE(world.bot->Move(9));
    ASSERT_EQ(console.Lines().size(), 3u);
    EXPECT_EQ(console.Lines()[1],
              "IsGoodEntityType check failed - AI bot tries to select entity of bad or unexpected type! "
              "(/KingdomAI, 845)\n");
}

TEST(KingdomAISpellsTest, TheActionsItFillsAreStoredAndMadeAgainByClassName)
{
    // Comes first, so that the class names are known when the actions are built again.
    Game::RegisterAll();
    const Game::KingdomDescriptor north(eTag("north"));
    const Game::Ui::RessurectHeroUserAction ressurect(0x12, 0x34, north);
    // The tag is given with a capital and expected in lower case.
    const Game::Ui::RecruitHeroUserAction recruit(0x56, eTag("Knight"), 7);
    // The largest unsigned id is stored as -1, because the treasury is written as a signed number.
    const Game::Ui::InventUserAction invent(0x78, eTag("alchemy"), 0xFFFFFFFFu);
    const Game::Ui::MakeUpgradeAction upgrade(0x9a);
    const struct {
        // References, so each action keeps its own class; the objects above must outlive the
        // table.
        const Game::UserAction& action;
        const char* block;
    } cases[] = {
        {ressurect, "{building 0x12}{unit 0x34}{kingdom {kingdomdescriptor \"north\"}}"},
        {recruit, "{building 0x56}{order \"knight\"}{treasury 7}"},
        {invent, "{building 0x78}{order \"alchemy\"}{treasury -1}"},
        {upgrade, "{building 0x9a}"},
    };
    for (const auto& c : cases) {
        const Game::UserActionRecord record = Game::RecordUserAction(c.action);
        std::string block;
        // Line breaks are dropped so that the expected texts can stand on one line.
        for (char ch : record.block)
            if (ch != '\r' && ch != '\n')
                block += ch;
        EXPECT_EQ(block, c.block) << record.className.c_str();
        const std::unique_ptr<Game::UserAction> again = Game::RebuildUserAction(record);
        ASSERT_NE(again, nullptr) << record.className.c_str();
        EXPECT_STREQ(again->GetClassName(), c.action.GetClassName());
        // Compared with its line breaks, so the rebuilt action has to store exactly the same text.
        EXPECT_EQ(Game::RecordUserAction(*again).block, record.block);
    }
}

}  // namespace
