// The money and quest prerequisites of commodities: whom they ask, what
// their lines show and how they are stored.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/units/units_entity_classes.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::KingdomDescriptor;
using Game::Trading::CommodityMoneyHelper;
using Game::Trading::CommodityQuestHelper;
using Game::Trading::CommodityRequirement;

// Asks the money, quest, heroes and buildings helpers whether a purchase is allowed and compares
// the line they fill for display. The first argument of IsAllowed and FillRequirement chooses who
// is asked: true means the current player, false the entity passed in. The fixture supplies a
// scene and the kingdom north with 50 gold. Whether a mission is being edited is a program-wide
// setting that one test turns on, so the destructor turns it off again for those that follow.
class CommodityHelpersTest : public testing::Test {
protected:
    CommodityHelpersTest()
    {
        north = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")));
        north->Set(0, 50.0f);
    }
    ~CommodityHelpersTest() override { Game::Trading::SetMission(false); }

    ExtenderScene scene;
    Game::Kingdom* north = nullptr;
};

TEST_F(CommodityHelpersTest, MoneyIsAskedOfTheBuyersKingdomUpToEquality)
{
    CommodityMoneyHelper money;
    money.gold.value = 60.0f;
    // Without a current player nothing can be asked: allowed.
    EXPECT_TRUE(money.IsAllowed(true, nullptr));

    MakeCurrentPlayer(north->Descriptor());
    // 60 is asked and the kingdom has 50. With the price lowered to 50 it is allowed, so the exact
    // amount is enough.
    EXPECT_FALSE(money.IsAllowed(true, nullptr));
    money.gold.value = 50.0f;
    EXPECT_TRUE(money.IsAllowed(true, nullptr));

    // A buyer without a nationality, or without a fatherland, has no money.
    xEntity::eEntity* stranger = scene.Entity({});
    // This one has the nationality extender but no kingdom set, while the stranger lacks the
    // extender. Both paths must end in a refusal.
    xEntity::eEntity* exile = scene.Entity({"entitynationality"});
    xEntity::eEntity* subject = scene.Entity({"entitynationality"});
    Game::Extender<Game::EntityNationality>(subject)->SetNationality(north->Descriptor());
    // The current player could pay the 50, so a refusal here shows that the entity is asked and
    // not the player.
    EXPECT_FALSE(money.IsAllowed(false, stranger));
    EXPECT_FALSE(money.IsAllowed(false, exile));
    EXPECT_TRUE(money.IsAllowed(false, subject));

    CommodityRequirement line;
    // Filled beforehand to show that the money helper sets type and value and leaves the text
    // alone.
    line.text = "kept";
    EXPECT_TRUE(money.FillRequirement(false, subject, line));
    EXPECT_EQ(line.type, CommodityRequirement::kGold);
    EXPECT_EQ(line.value, 50.0f);
    EXPECT_EQ(line.text, "kept");
}

// An editor's object holding the money helper.
struct MoneyOffer : xRix::eServer {
    // The helper is not a server itself, so its properties are reached through the handler of the
    // object that holds it.
    void RIX_Handle() override { money.RIX_Handle(); }
    CommodityMoneyHelper money;
};

TEST_F(CommodityHelpersTest, ANegativeGoldIsWrittenToTheConsoleAndBecomesZero)
{
    // Marks are set for a mission's editor, and the test expects one below.
    Game::Trading::SetMission(true);
    MoneyOffer offer;
    xTest::eConsoleCapture console;
    xRix::eValue value;
    xRix::Pack(-5.0f, &value);
    // The call succeeds although -5 is not taken over: the value is corrected to 0, marked as
    // changed and the rule is written to the console.
    EXPECT_TRUE(xRix::xService::Set(&offer, "gold", value, &typeid(float)));
    EXPECT_EQ(offer.money.gold.value, 0.0f);
    EXPECT_TRUE(offer.money.gold.changed);
    EXPECT_EQ(console.Text(), " \"gold\" value must be non negative. \n");
}

TEST_F(CommodityHelpersTest, AQuestIsAskedByNameAndABlankAsksNothing)
{
    Game::Quests* quests = Game::Quests::Get();
    // State 1 will satisfy the prerequisite and state 2 will not.
    for (const auto& [name, state, title] : {std::tuple("ring", 1, "The ring"), std::tuple("tower", 2, "The tower")}) {
        auto* quest = static_cast<Game::SC_Quest*>(quests->Item_Get(name));
        quest->state = state;
        quest->data.nameText = title;
    }
    struct Case {
        const char* quest;
        bool allowed;
        const char* title;
    };
    // A single space counts as blank, just like the empty text. The tower is refused but still
    // gives its title, so the line can name the quest that is wanted.
    const Case cases[] = {{"", true, ""}, {" ", true, ""}, {"ring", true, "The ring"}, {"tower", false, "The tower"}};
    for (const Case& c : cases) {
        CommodityQuestHelper helper;
        helper.quest.value = c.quest;
        xTest::eConsoleCapture console;
        CommodityRequirement line;
        EXPECT_EQ(helper.FillRequirement(true, nullptr, line), c.allowed) << c.quest;
        EXPECT_EQ(line.type, CommodityRequirement::kQuest);
        EXPECT_EQ(line.text, c.title) << c.quest;
        // A blank name must not be looked up and then reported as a missing quest.
        EXPECT_TRUE(console.Lines().empty()) << c.quest;
    }
}

TEST_F(CommodityHelpersTest, AQuestTheMissionLacksForbidsAndIsWrittenToTheConsole)
{
    CommodityQuestHelper helper;
    helper.quest.value = "lost";
    xTest::eConsoleCapture console;
    // An unknown quest forbids the purchase, so a misspelt name blocks the offer and does not open
    // it to everyone.
    EXPECT_FALSE(helper.IsAllowed(true, nullptr));
    EXPECT_EQ(console.Text(),
              "Error: CommodityQuestHelper::IsAllowed function can not find quest <lost>\n"
              "Please check commodities prerequisites\n");
}

TEST_F(CommodityHelpersTest, NoHeroesAreCountedForAKingdomWithoutBuildings)
{
    Game::Trading::CommodityHeroesHelper heroes;
    MakeCurrentPlayer(north->Descriptor());
    // Even a count of 0 asks for one building of the kingdom.
    EXPECT_FALSE(heroes.IsAllowed(true, nullptr));
    // Neither an entity nor the current player: nothing to count for.
    EXPECT_FALSE(heroes.IsAllowed(false, nullptr));

    heroes.count.value = 2;
    CommodityRequirement line;
    EXPECT_FALSE(heroes.FillRequirement(true, nullptr, line));
    EXPECT_EQ(line.type, CommodityRequirement::kHeroes);
    // The line shows the number asked for, 2, and not the number found.
    EXPECT_EQ(line.value, 2.0f);
}

TEST_F(CommodityHelpersTest, HeroesAreCountedInTheKingdomsOwnBuildingsOnly)
{
    Game::Kingdom* south = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("south")));
    // Builds a house of the given kingdom with the wanted number of heroes and one more
    // inhabitant.
    const auto house = [&](const Game::Kingdom& kingdom, int heroes) {
        xEntity::eEntity* building = scene.Entity({"entitynationality", "home"});
        Game::Extender<Game::EntityNationality>(building)->SetNationality(kingdom.Descriptor());
        // The building is entered into the observer by hand, as part of setting the scene.
        Game::BuildingObserver::Get()->Add(building);
        for (int i = 0; i < heroes + 1; ++i) {
            // One peasant beside the heroes, who does not count.
            xEntity::eEntity* unit = scene.Entity({"entityclasses"});
            // The last round of the loop skips this, which leaves one inhabitant without the hero
            // class.
            if (i < heroes)
                Game::Extender<Game::EntityClasses>(unit)->Add(Game::EntityClasses::Tags().hero);
            EXPECT_TRUE(Game::Extender<Game::Home>(building)->AddInhabitant(unit));
        }
    };
    // South has 3 heroes and north 1 + 1 = 2. Counting every kingdom would give 5, and counting
    // the peasants of north would give 4, so either mistake would let the request for 3 pass.
    house(*south, 3);
    house(*north, 1);
    house(*north, 1);
    MakeCurrentPlayer(north->Descriptor());
    Game::Trading::CommodityHeroesHelper heroes;
    for (const int count : {0, 1, 2}) {
        heroes.count.value = count;
        EXPECT_TRUE(heroes.IsAllowed(true, nullptr)) << count;
    }
    heroes.count.value = 3;
    EXPECT_FALSE(heroes.IsAllowed(true, nullptr));
}

// An editor's object holding the buildings helper.
struct BuildingsOffer : xRix::eServer {
    void RIX_Handle() override { helper.RIX_Handle(); }
    Game::Trading::CommodityBuildingHelper helper;
};

TEST_F(CommodityHelpersTest, TheBuildingsTextFeedsThePrerequisiteOncePerChange)
{
    ReportRecorder reports;
    BuildingsOffer offer;
    xTest::eTextReader r("{buildings {value \"nowhere_2\"}}");
    for (auto item = r.reader.begin(); item != r.reader.end(); ++item)
        EXPECT_TRUE(offer.helper.LoadIt(item));
    EXPECT_EQ(offer.helper.prerequisite.Text(), "nowhere_2");
    // Taken after loading, because building the prerequisite from an unknown name may report
    // something itself. What matters is that the number does not grow afterwards.
    const size_t reported = reports.lines.size();

    // Serving the same text again rebuilds nothing, so reports nothing again.
    xRix::eValue value;
    xRix::Pack(string("nowhere_2"), &value);
    EXPECT_TRUE(xRix::xService::Set(&offer, "buildings", value, &typeid(string)));
    EXPECT_EQ(reports.lines.size(), reported);
    // An empty text is a change as well and must clear the prerequisite, not leave the old one in
    // force.
    xRix::Pack(string(""), &value);
    EXPECT_TRUE(xRix::xService::Set(&offer, "buildings", value, &typeid(string)));
    EXPECT_EQ(offer.helper.prerequisite.Text(), "");
}

TEST_F(CommodityHelpersTest, AHelperIsStoredUnderItsKeyAndReadBack)
{
    CommodityMoneyHelper money;
    // The key is written even for an unmarked value, with nothing in it.
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { money.Store(w); }), "{gold}\r\n");
    money.gold.value = 5.0f;
    // Assigning the value directly does not mark it, and without the mark the 5 would be missing
    // from the text.
    money.gold.changed = true;
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { money.Store(w); });
    EXPECT_EQ(text, "{gold {value 5}\r\n}\r\n");

    CommodityMoneyHelper loaded;
    CommodityQuestHelper quest;
    // Blocks of two helpers stand in one text, with the quest first.
    xTest::eTextReader r("{quest_id {value \"ring\"}}" + text);
    for (auto item = r.reader.begin(); item != r.reader.end(); ++item)
        EXPECT_TRUE(loaded.LoadIt(item) || quest.LoadIt(item));
    EXPECT_EQ(loaded.gold.value, 5.0f);
    EXPECT_TRUE(loaded.gold.changed);
    EXPECT_EQ(quest.quest.value, "ring");
}

}  // namespace
