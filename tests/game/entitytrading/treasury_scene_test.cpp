// Duty on the war map: a hero pays its tax card into its guild's machine, a
// collector takes it from there and pays it into the castle, whose machine
// is the kingdom's treasury; a save and a load keep the accounts and ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "io/name.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/saved_blocks.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"

namespace {

using Game::Utils::CashCard;
using Game::Utils::CashMachine;

class TreasurySceneTest : public WarWorld {
protected:
    // Looks the kingdom up on each call, so it also finds the right object after a restore.
    static Game::Kingdom* North() { return Game::Kingdoms::Get()->FindKingdom(Game::KingdomDescriptor(eTag("north"))); }
    // Neither the extender nor its machine is checked for null, so a building must have been given
    // a machine before this is used.
    static CashMachine& MachineOf(uint16_t id) { return *Game::Extender<Game::Building>(Entity(id))->cashMachine; }
    static CashCard& TaxCardOf(uint16_t id) { return Game::Extender<Game::Unit>(Entity(id))->taxCard; }

    // Every block of the text that opens with one of the keys, in order.
    static std::vector<std::string> Blocks(const std::string& text)
    {
        // The leading colons reach the free function; without them the name would find this member
        // itself.
        return ::Blocks(text, {"{kingdomtreasure", "{castlecashmachine", "{cashmachine", "{taxcashcard"});
    }
};

TEST_F(TreasurySceneTest, DutyGoesFromAHeroThroughItsGuildIntoTheTreasuryAndSurvivesASave)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Game::Kingdom* north = North();
    ASSERT_NE(north, nullptr);
    // Entities are kept as ids rather than pointers, so the same values can be used to find them
    // after the restore.
    const uint16_t castle = Of("Castle")[0];
    const uint16_t guild = Of("Guild")[0];
    const uint16_t hero = Of("Hero")[0];
    const uint16_t collector = Of("Hero")[1];
    ASSERT_EQ(At(castle).kingdom, "north");
    ASSERT_EQ(At(collector).kingdom, "north");

    for (const uint16_t building : {castle, guild}) {
        std::unique_ptr<CashMachine> machine;
        if (building == castle)
            machine = std::make_unique<Game::Utils::CastleCashMachine>();
        else
            machine = std::make_unique<Game::Utils::DefaultCashMachine>();
        // Each machine has to be told which card type it serves and for which class. The cards
        // below carry the same class tag, "hero".
        machine->Accept(CashCard::kTax, eTag("hero"));
        Game::Extender<Game::Building>(Entity(building))->SetCashMachine(std::move(machine));
    }
    // Binding makes the kingdom itself the castle machine's account. Money paid in there goes
    // straight to the treasury and is not held by the machine.
    MachineOf(castle).Bind(north->Descriptor());
    for (const uint16_t unit : {hero, collector}) {
        // Both cards may give and receive, since the collector's is first filled and then emptied.
        // Only the hero's starts with money, 40.
        CashCard card(CashCard::kTax, 0.0f);
        card.canGetFromCard = card.canPutToCard = true;
        card.classes = {eTag("hero")};
        card.keeper.Set(0, unit == hero ? 40.0f : 0.0f);
        Game::Extender<Game::Unit>(Entity(unit))->SetTaxCashCard(card);
    }
    // Set before the recorder exists, so this change is not among the events counted below.
    north->Set(0, 100.0f);

    EventRecorder<Game::KingdomTreasureEvent> changes(Game::Kingdom::kTreasureChanged);
    // An amount of -1 moves all there is: the hero's 40 passes to the guild's tax account, then to
    // the collector's card, and last into the treasury, where 100 becomes 140 with a single event.
    EXPECT_TRUE(MachineOf(guild).GetFromCard(TaxCardOf(hero), -1.0f, false));
    EXPECT_EQ(MachineOf(guild).GetAccount(CashCard::kTax)->Get(0), 40.0f);
    EXPECT_TRUE(MachineOf(guild).PutToCard(TaxCardOf(collector), -1.0f));
    EXPECT_EQ(TaxCardOf(collector).keeper.Get(0), 40.0f);
    EXPECT_TRUE(changes.records.empty());  // nothing reached the treasury yet
    EXPECT_TRUE(MachineOf(castle).GetFromCard(TaxCardOf(collector), -1.0f, false));
    EXPECT_EQ(TaxCardOf(collector).keeper.Get(0), 0.0f);
    EXPECT_EQ(north->Get(0), 140.0f);
    EXPECT_EQ(north->GetGold(0), 140.0f);
    ASSERT_EQ(changes.records.size(), 1u);
    EXPECT_EQ(changes.records[0].kingdom, north);
    EXPECT_EQ(changes.records[0].kind, 0);
    EXPECT_EQ(changes.records[0].amount, 140.0f);
    EXPECT_EQ(changes.records[0].change, 40.0f);
    // The castle only takes in: it refuses to fill the card although the treasury holds 140 and
    // the card may receive.
    EXPECT_FALSE(MachineOf(castle).PutToCard(TaxCardOf(collector), -1.0f));

    // Read before saving, so the number can be looked for in the saved text and compared again
    // after the load.
    const uint32_t northId = north->RegisteredId();
    const std::vector<std::string> first = Blocks(Saved(run, "Mid"));
    // Three treasuries, then the castle's machine naming the north's.
    ASSERT_GT(first.size(), 4u);
    EXPECT_EQ(first[3].rfind("{castlecashmachine", 0), 0u) << first[3];
    EXPECT_NE(first[3].find("{accountid " + std::to_string(northId) + "}"), std::string::npos) << first[3];
    EXPECT_NE(first[0].find("{money 140}"), std::string::npos) << first[0];

    Restore("Mid");
    // Looked up afresh, and only this pointer is used from here on; the earlier one belongs to the
    // world before the restore.
    Game::Kingdom* loaded = North();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->RegisteredId(), northId);
    EXPECT_EQ(loaded->Get(0), 140.0f);
    // Comparing addresses shows that the saved account id led the machine back to the loaded
    // kingdom itself and not to a separate keeper with an equal amount.
    EXPECT_EQ(MachineOf(castle).GetAccount(CashCard::kTax), loaded);
    EXPECT_EQ(Blocks(Saved(run, "Again")), first);
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

}  // namespace
