// The economy's and the buildings' slices that units and the AI call:
// treasure keepers and costs, cash cards and machines, and the building's
// guild, brownie, cash machine, observer and conditions.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_conditions.h"
#include "game/buildings/buildings_observer.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Cost;
using Game::TreasureKeeper;
using Game::Utils::CashCard;
using Game::Utils::CashMachine;
using Game::Utils::DefaultCashMachine;

// Builds a keeper with money in slot 0 and wood in slot 1. The wood flag is set after the amount,
// so it has the last word: with woodUsed false the keeper holds wood that it can't pay with.
TreasureKeeper Keeper(float money, float wood, bool woodUsed = true)
{
    TreasureKeeper keeper;
    keeper.SetUsed(0, true);
    keeper.Set(0, money);
    keeper.Set(1, wood);
    keeper.SetUsed(1, woodUsed);
    return keeper;
}

TEST(EconomySlicesTest, KeepersPayWhatTheyHoldOfEveryKindTheCostUses)
{
    struct Case {
        TreasureKeeper payer;
        TreasureKeeper cost;
        bool pays;
    };
    // Leaves wood unused, unlike a cost with a wood amount of zero, so both ways of asking for no
    // wood are tried.
    TreasureKeeper moneyOnly;
    moneyOnly.SetUsed(0, true);
    moneyOnly.Set(0, 10);
    // For each kind the cost uses with an amount above zero, the payer must use that kind and hold
    // at least as much. Holding exactly 10 for a cost of 10 is enough, 9.5 is not. An infinite
    // keeper holds the greatest float, about 3.4e38, so it covers 1e30 while 1e30 doesn't cover an
    // infinite cost.
    const Case cases[] = {
        {Keeper(10, 5), Cost(10, 5), true},
        {Keeper(9.5f, 5), Cost(10, 5), false},
        {Keeper(10, 50, false), Cost(10, 5), false},  // wood not used by the payer
        {Keeper(10, 0, false), Cost(10, 0), true},    // a zero amount asks nothing
        {Keeper(10, 0, false), moneyOnly, true},
        {TreasureKeeper::Infinite(), Cost(1e30f, 1e30f), true},
        {Keeper(1e30f, 1e30f), TreasureKeeper::Infinite(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.payer.CanPay(c.cost), c.pays) << c.payer.Get(0) << " " << c.cost.Get(0);

    TreasureKeeper purse = Keeper(30, 4);
    purse.Pay(Cost(10, 1));
    EXPECT_EQ(purse.Get(0), 20.0f);
    EXPECT_EQ(purse.Get(1), 3.0f);
    // Adds the money, 20 + 10, and leaves the 3 wood alone, because the added keeper doesn't use
    // wood.
    purse.Add(moneyOnly);
    EXPECT_EQ(purse.Get(0), 30.0f);
    EXPECT_EQ(purse.Get(1), 3.0f);
    EXPECT_EQ(TreasureKeeper::Infinite().Get(1), std::numeric_limits<float>::max());
}

TEST(EconomySlicesTest, ARegisteredKeeperIsFoundByItsIdUntilItGoes)
{
    // Declared outside the block, so the id can still be looked up once its keeper is destroyed.
    // Find must then give null and not a stale address.
    uint32_t id = TreasureKeeper::kUnregistered;
    {
        TreasureKeeper payer = Keeper(5, 0);
        id = payer.RegisteredId();
        EXPECT_EQ(payer.RegisteredId(), id);
        EXPECT_EQ(TreasureKeeper::Find(id), &payer);
        // A copy needs an id of its own. If it shared the original's, one id would stand for two
        // keepers, and the end of either could spoil the lookup of the other.
        TreasureKeeper copy = payer;
        EXPECT_NE(copy.RegisteredId(), id);
        EXPECT_EQ(TreasureKeeper::Find(id), &payer);
    }
    EXPECT_EQ(TreasureKeeper::Find(id), nullptr);
}

TEST(EconomySlicesTest, CashCardsKeepTheirKeys)
{
    CashCard card(CashCard::kPersonal, 300.0f);
    card.canGetFromCard = true;
    // Tags are written in lower case, so the text is searched for "hero".
    card.classes = {eTag("Hero"), eTag("guard")};
    card.keeper.Set(0, 25);
    const std::string text = xTest::Written([&](auto& w) { card.Store(w); });
    for (const char* key : {"cangetfromcard", "satietybarrier 300", "classes", "\"hero\"", "treasurekeeper", "money 25"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    // A permission that is off isn't written at all, so its absence has to read back as false.
    EXPECT_EQ(text.find("canputtocard"), std::string::npos);
    xTest::eTextReader source(text);
    CashCard read;
    read.Load(source.reader);
    EXPECT_TRUE(read.canGetFromCard);
    EXPECT_FALSE(read.canPutToCard);
    EXPECT_EQ(read.satietyBarrier, 300.0f);
    EXPECT_EQ(read.classes, card.classes);
    EXPECT_EQ(read.keeper.Get(0), 25.0f);
    // The unused wood must not turn into a used kind with amount zero on the way through the text.
    EXPECT_FALSE(read.keeper.IsUsed(1));
}

TEST(EconomySlicesTest, MachinesAcceptCardsByClassAndMoveMoney)
{
    DefaultCashMachine machine;
    // Acceptance is kept per card type. One shared class is enough, so a tax card of peasant and
    // taxer passes, while a personal card of class taxer fails because taxer was accepted for tax
    // cards.
    machine.Accept(CashCard::kTax, eTag("taxer"));
    CashCard tax(CashCard::kTax, 0);
    EXPECT_FALSE(machine.Accepts(tax));  // no classes
    tax.classes = {eTag("peasant"), eTag("taxer")};
    EXPECT_TRUE(machine.Accepts(tax));
    CashCard personal(CashCard::kPersonal, 0);
    personal.classes = {eTag("taxer")};
    EXPECT_FALSE(machine.Accepts(personal));

    // Money moves between this account and the card, and the total stays 100. After the put of 30
    // the account has 70 and the card 30; taking 10 back gives 80 and 20; taking all gives 100 and
    // 0; the last full put gives 0 and 100.
    machine.GetAccount(CashCard::kTax)->Set(0, 100);
    // PutToCard takes from the machine and fills the card; GetFromCard goes the other way. Each
    // needs its own permission on the card, and a refused call moves nothing.
    EXPECT_FALSE(machine.PutToCard(tax, 10));  // the card takes no puts
    tax.canPutToCard = true;
    EXPECT_TRUE(machine.PutToCard(tax, 30));
    EXPECT_EQ(tax.keeper.Get(0), 30.0f);
    EXPECT_FALSE(machine.GetFromCard(tax, 10, false));
    EXPECT_FALSE(machine.GetFromCard(tax, 10, true));  // forcing never overrides the card
    tax.canGetFromCard = true;
    EXPECT_TRUE(machine.GetFromCard(tax, 10, true));
    // An amount of -1 means all there is, here the 20 left on the card.
    EXPECT_TRUE(machine.GetFromCard(tax, -1, false));
    EXPECT_EQ(tax.keeper.Get(0), 0.0f);
    EXPECT_TRUE(machine.PutToCard(tax, -1));
    EXPECT_EQ(tax.keeper.Get(0), 100.0f);
    EXPECT_EQ(machine.GetAccount(CashCard::kTax)->Get(0), 0.0f);
    EXPECT_FALSE(machine.PutToCard(tax, 5));  // nothing left to give
}

// What may change the money or the classes counts as a change; reading
// does not.
TEST(EconomySlicesTest, AMachineCountsWhatMayChangeItsMoneyOrClasses)
{
    DefaultCashMachine machine;
    CashCard tax(CashCard::kTax, 0);
    tax.canPutToCard = true;
    // Runs one action between two readings of the counter and asks for the exact difference, so
    // counting a change twice fails just like missing it.
    const auto counted = [&machine](const char* what, const std::function<void()>& change, uint32_t more) {
        const uint32_t before = machine.Changes();
        change();
        EXPECT_EQ(machine.Changes(), before + more) << what;
    };
    counted("accepting", [&]() { machine.Accept(CashCard::kTax, eTag("taxer")); }, 1);
    // Handing out an account that can be written counts as a change in itself, whether or not the
    // caller then writes. Code that merely reads should go through a const machine, as the next
    // check does, or it will raise the counter for nothing.
    counted("money reached", [&]() { machine.GetAccount(CashCard::kTax)->Set(0, 5); }, 1);
    counted("money read", [&]() { EXPECT_EQ(std::as_const(machine).GetAccount(CashCard::kTax)->Get(0), 5.0f); }, 0);
    counted("card test", [&]() { EXPECT_FALSE(machine.Accepts(tax)); }, 0);
    // Without an accepted class the put below would be refused; the failed test above shows that
    // asking changes nothing.
    tax.classes = {eTag("taxer")};
    counted("put to a card", [&]() { EXPECT_TRUE(machine.PutToCard(tax, 2)); }, 1);
    counted("loaded", [&]() {
        xTest::eTextReader source("{base {acceptablecards {tax \"taxer\"}}}");
        machine.Load(source.reader);
    }, 1);
    DefaultCashMachine other;
    // Counted although the other machine accepts no classes.
    counted("classes taken over", [&]() { machine.TakeAcceptedFrom(other); }, 1);
}

TEST(BuildingSlicesTest, TheGuildBrownieCashMachineAndObserver)
{
    ExtenderScene scene;
    // The false holds back spawning, so that the probe is in place before Spawn() is called by
    // hand.
    xEntity::eEntity* castle = scene.Entity({"test_building"}, false);
    NoticeProbe* probe = NoticeProbe::On(castle);
    castle->Spawn();
    xEntity::eEntity* market = scene.Entity({"test_building"});
    // The observer lists buildings in the order they were spawned.
    EXPECT_EQ(Game::BuildingObserver::Get()->Buildings(), (std::vector<xEntity::eEntity*>{castle, market}));

    auto* building = Game::Extender<Game::Building>(castle);
    xEntity::eEntity* peasant = scene.Entity({});
    building->AddGuildEntity(peasant);
    // Adding a member again keeps one entry in the list but still sends the notice, so receivers
    // have to cope with repeats.
    building->AddGuildEntity(peasant);
    EXPECT_EQ(building->Members(), std::vector<xEntity::eEntity*>{peasant});
    EXPECT_EQ(probe->members, (std::vector<xEntity::eEntity*>{peasant, peasant}));

    // One repair adds 50, so the mood goes from 30 to 80. The second would reach 130 and is held
    // at the upper bound of 100.
    building->brownie.mood = Utility::ValueBounds<float>(30, 0, 100);
    Game::Building::AddRepairMood(castle);
    EXPECT_EQ(building->brownie.mood.current, 80.0f);
    Game::Building::AddRepairMood(castle);
    EXPECT_EQ(building->brownie.mood.current, 100.0f);

    // Has to exist before the failing calls, since it collects their reports.
    ReportRecorder reports;
    // The cast selects the overload for a const entity. A building without a machine gives null
    // and one report, so callers have to test the result.
    EXPECT_EQ(Game::Building::GetCashMachine(static_cast<const xEntity::eEntity*>(castle)), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Buildings/Building(1952) : "), std::string::npos);
    EXPECT_NE(reports.lines[0].find("Cannot find cash machine. Check '.def' file for errors: expression failed: machine != NULL"),
              std::string::npos);
    // Reached for changing, then for reading.
    EXPECT_EQ(Game::CheckedExtender<Game::Building>(peasant), nullptr);
    EXPECT_NE(reports.lines.back().find("Game/Buildings/Building(307) : "), std::string::npos);
    // The same entity through a const pointer takes the other overload, which reports 315 and not
    // 307.
    const xEntity::eEntity* reading = peasant;
    EXPECT_EQ(Game::CheckedExtender<Game::Building>(reading), nullptr);
    EXPECT_NE(reports.lines.back().find("Game/Buildings/Building(315) : "), std::string::npos);

    // A missing machine simply means nothing to steal. For a building the money in the machine
    // counts, for a unit the personal card; the peasant is neither and always gives false here.
    EXPECT_FALSE(Game::HasSomethingToSteal(castle));
    building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    building->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 1);
    EXPECT_TRUE(Game::HasSomethingToSteal(castle));
    xEntity::eEntity* unit = scene.Entity({"test_unit"});
    EXPECT_FALSE(Game::HasSomethingToSteal(unit));
    Game::Extender<Game::Unit>(unit)->personalCard.keeper.Set(0, 3);
    EXPECT_TRUE(Game::HasSomethingToSteal(unit));
    EXPECT_FALSE(Game::HasSomethingToSteal(peasant));

    Utility::DeleteEntityNow(market);
    // Deleting a building takes it off the list at once, leaving no null entry.
    EXPECT_EQ(Game::BuildingObserver::Get()->Buildings(), std::vector<xEntity::eEntity*>{castle});
}

// Ignores its arguments, so the test can call Check with a null entity and an empty kingdom.
struct Always : Game::BuildingCondition {
    bool Check(const xEntity::eEntity*, const Game::KingdomDescriptor&, uint32_t) const override { return true; }
    const char* Name() const override { return "test_always"; }
};

TEST(BuildingSlicesTest, ConditionsAreMadeByNameFromTheListHead)
{
    // Constructing a record links it into a global list that keeps its address. The records are
    // static so that they outlive the test; plain locals would leave the list pointing at dead
    // objects.
    static Game::BuildingConditionRecord first("test_always", [] () -> Game::BuildingCondition* { return new Always; });
    // Shares the name but has no maker. Creation by name has to stop at the first match, or it
    // would come to this one and have nothing to call.
    static Game::BuildingConditionRecord second("test_always", nullptr);
    const Game::BuildingConditionRecord* record = Game::BuildingConditions();
    // Records from elsewhere may stand ahead in the list, so it is walked up to the first one made
    // here.
    while (record && record != &first)
        record = record->next;
    ASSERT_EQ(record, &first);
    EXPECT_EQ(record->next, &second);
    const auto made = Game::CreateBuildingCondition("test_always");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Check(nullptr, Game::KingdomDescriptor(), 0));
    // An unknown name gives null.
    EXPECT_EQ(Game::CreateBuildingCondition("test_never"), nullptr);
}

}  // namespace
