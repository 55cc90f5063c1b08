// Cash cards and the two cash machines: which cards a machine takes, which
// way money may move, what they store, and the castle's treasury account.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::TreasureKeeper;
using Game::Utils::CashCard;
using Game::Utils::CastleCashMachine;
using Game::Utils::DefaultCashMachine;

// Moves money between cards and machines and looks at both ends after each step, so that none
// appears or vanishes. A default machine keeps an account of its own for each card kind, while a
// castle machine works on the treasury of the kingdom it is bound to. Card puts the money in as
// kind 0 and leaves both permissions as the constructor set them, so a test switches on the ones
// it needs. Stored gives a machine's text, which the loading tests feed to a fresh machine.
CashCard Card(CashCard::Kind kind, float money, std::vector<eTag> classes)
{
    CashCard card(kind, 0.0f);
    card.keeper.Set(0, money);
    card.classes = std::move(classes);
    return card;
}

std::string Stored(const Game::Utils::CashMachine& machine)
{
    return xTest::Written([&](auto& w) { machine.Store(w); });
}

TEST(CashMachineTest, ACardIsAcceptedByAClassOfItsOwnKind)
{
    DefaultCashMachine machine;
    machine.Accept(CashCard::kTax, eTag("hero"));
    machine.Accept(CashCard::kTax, eTag("peasant"));
    // "Hero" matches "hero", so letter case does not count. It also shows that accepting "peasant"
    // afterwards added to the list and did not replace it.
    EXPECT_TRUE(machine.Accepts(Card(CashCard::kTax, 0, {eTag("Hero")})));
    // A card without classes has nothing to match and is refused.
    EXPECT_FALSE(machine.Accepts(Card(CashCard::kTax, 0, {})));
    // The class is the same, but it was accepted for tax cards, and each kind has its own list.
    EXPECT_FALSE(machine.Accepts(Card(CashCard::kPersonal, 0, {eTag("hero")})));
}

// Forcing passes over the classes, never over the card's own permission.
TEST(CashMachineTest, TakingNeedsTheCardsPermissionAndUnlessForcedItsClass)
{
    struct Case {
        const char* name;
        bool canGet;
        bool accepted;
        bool force;
        bool moved;
    } cases[] = {
        {"allowed and accepted", true, true, false, true},
        {"allowed, not accepted", true, false, false, false},
        {"allowed, not accepted, forced", true, false, true, true},
        {"forbidden, accepted, forced", false, true, true, false},
        {"forbidden, not accepted, forced", false, false, true, false},
    };
    for (const Case& c : cases) {
        DefaultCashMachine machine;
        machine.Accept(CashCard::kTax, eTag("taxer"));
        // "thief" is a class the machine was not told to accept, so this line alone decides
        // whether the class check can pass.
        CashCard card = Card(CashCard::kTax, 25, {eTag(c.accepted ? "taxer" : "thief")});
        card.canGetFromCard = c.canGet;
        // An amount of -1 asks for all the card holds, here 25. On a refusal the result is false
        // and both balances stay as they were.
        EXPECT_EQ(machine.GetFromCard(card, -1.0f, c.force), c.moved) << c.name;
        EXPECT_EQ(machine.GetAccount(CashCard::kTax)->Get(0), c.moved ? 25.0f : 0.0f) << c.name;
        EXPECT_EQ(card.keeper.Get(0), c.moved ? 0.0f : 25.0f) << c.name;
    }
}

TEST(CashMachineTest, MoneyMovesUpToWhatTheSourceHoldsIntoTheAccountOfTheCardsKind)
{
    DefaultCashMachine machine;
    machine.Accept(CashCard::kTax, eTag("hero"));
    CashCard card = Card(CashCard::kTax, 25, {eTag("hero")});
    card.canGetFromCard = card.canPutToCard = true;
    // Asking for 40 from a card with 25 moves 25 and still counts as success, so the result does
    // not tell that the full amount was moved.
    EXPECT_TRUE(machine.GetFromCard(card, 40.0f, false));
    EXPECT_EQ(card.keeper.Get(0), 0.0f);
    EXPECT_EQ(machine.GetAccount(CashCard::kTax)->Get(0), 25.0f);
    EXPECT_EQ(machine.GetAccount(CashCard::kPersonal)->Get(0), 0.0f);

    // The account holds 25 at this point, so the refusal comes from the card's missing permission
    // and not from a lack of money.
    CashCard forbidden = Card(CashCard::kTax, 0, {eTag("hero")});
    EXPECT_FALSE(machine.PutToCard(forbidden, -1.0f));
    EXPECT_TRUE(machine.PutToCard(card, 10.0f));
    EXPECT_EQ(card.keeper.Get(0), 10.0f);
    // The card took 10 of the 25 before, so -1 moves the remaining 15 and brings it back to 25.
    EXPECT_TRUE(machine.PutToCard(card, -1.0f));
    EXPECT_EQ(card.keeper.Get(0), 25.0f);
    EXPECT_FALSE(machine.PutToCard(card, -1.0f));  // the account is empty
    EXPECT_EQ(machine.GetAccount(CashCard::kTax)->Get(0), 0.0f);
}

TEST(CashMachineTest, ACardStoresItsClassesOnlyWhenItHasAny)
{
    CashCard bare(CashCard::kTax, 2.5f);
    const std::string text = xTest::Written([&](auto& w) { bare.Store(w); });
    // A flag that is off and an empty class list leave no key in the text, so a reader has to take
    // a missing key as off or empty.
    EXPECT_EQ(text.find("classes"), std::string::npos) << text;
    EXPECT_EQ(text.find("canputtocard"), std::string::npos) << text;

    // The empty tag is a class like the others and has to survive the round trip.
    CashCard card = Card(CashCard::kPersonal, 7, {eTag("hero"), eTag("")});
    card.canPutToCard = true;
    xTest::eTextReader source(xTest::Written([&](auto& w) { card.Store(w); }));
    // Starts with no money, classes or permissions, so what is found later came from the text.
    CashCard read(CashCard::kPersonal, 0.0f);
    read.Load(source.reader);
    EXPECT_FALSE(read.canGetFromCard);
    EXPECT_TRUE(read.canPutToCard);
    EXPECT_EQ(read.classes, card.classes);
    EXPECT_EQ(read.keeper.Get(0), 7.0f);
}

TEST(CashMachineTest, ADefaultMachineStoresBothAccountsAndReadsThemBack)
{
    DefaultCashMachine machine;
    machine.Accept(CashCard::kTax, eTag("taxer"));
    // The machine accepts "taxer", yet its base block is empty: Store does not write the accepted
    // classes.
    EXPECT_EQ(Stored(machine), "{base}\r\n{accounts {tax {money 0}\r\n\t}\r\n\t{personal {money 0}\r\n\t}\r\n}\r\n");
    machine.GetAccount(CashCard::kPersonal)->Set(0, 12.5f);

    // The classes therefore come from a handwritten base block placed before the stored text. That
    // text brings a second, empty base block, which must not clear what the first one set.
    xTest::eTextReader source("{base {acceptablecards {personal \"Hero\" \"\"} {tax \"taxer\"}}}\n" + Stored(machine));
    DefaultCashMachine read;
    read.Load(source.reader);
    EXPECT_EQ(read.Accepted(CashCard::kPersonal), (std::vector<eTag>{eTag("hero"), eTag("")}));
    EXPECT_EQ(read.Accepted(CashCard::kTax), std::vector<eTag>{eTag("taxer")});
    EXPECT_EQ(read.GetAccount(CashCard::kPersonal)->Get(0), 12.5f);
    EXPECT_EQ(Stored(read), Stored(machine));
}

// Kind names other than "tax" and "personal" are reported and skipped.
TEST(CashMachineTest, UnknownCardKindsInStoredDataAreReportedAndSkipped)
{
    // Has to exist before Load, as it collects the reports made while the text is read.
    ReportRecorder reports;
    DefaultCashMachine machine;
    // One unknown kind stands among the classes and one among the accounts, each followed by a
    // known kind that must still be read.
    xTest::eTextReader source(
        "{base {acceptablecards {gold \"hero\"} {tax \"taxer\"}}}\n"
        "{accounts {purse {money 9}} {personal {money 4}}}");
    machine.Load(source.reader);
    EXPECT_EQ(machine.Accepted(CashCard::kTax), std::vector<eTag>{eTag("taxer")});
    EXPECT_TRUE(machine.Accepted(CashCard::kPersonal).empty());
    EXPECT_EQ(machine.GetAccount(CashCard::kTax)->Get(0), 0.0f);
    EXPECT_EQ(machine.GetAccount(CashCard::kPersonal)->Get(0), 4.0f);
    // The lines are indexed next, so a wrong count ends the test here.
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_NE(reports.lines[0].find("Unknown cash card kind gold"), std::string::npos) << reports.lines[0];
    EXPECT_NE(reports.lines[1].find("Unknown cash card kind purse"), std::string::npos) << reports.lines[1];
}

// Fixture with one kingdom and a castle that is not bound yet. The scene is declared first, so it
// is built before the kingdom is added and destroyed after the other members.
class CastleMachineTest : public testing::Test {
protected:
    ExtenderScene scene;
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    CastleCashMachine castle;
    CashCard card = Card(CashCard::kTax, 30, {eTag("taxer")});
};

TEST_F(CastleMachineTest, AnUnboundCastleTakesNothingAndStoresNoAccount)
{
    card.canGetFromCard = card.canPutToCard = true;
    // The card permits it and force is on, which leaves the missing account as the reason for the
    // refusal.
    EXPECT_FALSE(castle.GetFromCard(card, -1.0f, true));
    EXPECT_EQ(std::as_const(castle).GetAccount(CashCard::kTax), nullptr);
    EXPECT_EQ(Stored(castle), "{base\r\n}\r\n");
    // Binding to a kingdom that was not added leaves the castle without an account.
    castle.Bind(Game::KingdomDescriptor(eTag("nowhere")));
    EXPECT_EQ(castle.AccountId(), TreasureKeeper::kUnregistered);
}

TEST_F(CastleMachineTest, ABoundCastlePaysIntoTheTreasuryAndNeverGives)
{
    castle.Accept(CashCard::kTax, eTag("taxer"));
    castle.Bind(north->Descriptor());
    EXPECT_EQ(castle.AccountId(), north->RegisteredId());
    // The kingdom itself is the account, and it serves personal cards as well as tax cards.
    EXPECT_EQ(castle.GetAccount(CashCard::kPersonal), north);
    card.canGetFromCard = card.canPutToCard = true;
    // Set up before the payment so that its event is caught.
    EventRecorder<Game::KingdomTreasureEvent> changes(Game::Kingdom::kTreasureChanged);
    EXPECT_TRUE(castle.GetFromCard(card, -1.0f, false));
    EXPECT_EQ(north->Get(0), 30.0f);
    ASSERT_EQ(changes.records.size(), 1u);
    EXPECT_EQ(changes.records[0].change, 30.0f);
    card.keeper.Set(0, 5);
    // The card permits it and the treasury holds 30, so the refusal is the castle's own rule.
    EXPECT_FALSE(castle.PutToCard(card, -1.0f));
    EXPECT_EQ(card.keeper.Get(0), 5.0f);
    EXPECT_EQ(north->Get(0), 30.0f);

    const std::string text = Stored(castle);
    // The text holds the account's id and no money. Loading finds the treasury by that id, so the
    // kingdom must still be registered then.
    EXPECT_EQ(text, "{base\r\n}\r\n{accountid " + std::to_string(north->RegisteredId()) + "}\r\n");
    xTest::eTextReader source(text);
    CastleCashMachine read;
    read.Load(source.reader);
    EXPECT_EQ(read.GetAccount(CashCard::kTax), north);
    // Clone hands over a new object, which the unique_ptr frees. The copy points to the same
    // treasury and does not get one of its own.
    EXPECT_EQ(std::unique_ptr<Game::Utils::CashMachine>(read.Clone())->GetAccount(CashCard::kTax), north);
}

// A save must not be able to send a castle's tax into some purse.
TEST_F(CastleMachineTest, AStoredAccountThatIsNoKingdomsTreasuryIsRefused)
{
    ReportRecorder reports;
    TreasureKeeper purse;
    // The purse has a valid registered id, so the refusal is about what the id belongs to and not
    // about an id that cannot be found.
    const uint32_t id = purse.RegisteredId();
    xTest::eTextReader source("{base} {accountid " + std::to_string(id) + "}");
    castle.Load(source.reader);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find(std::string(CastleCashMachine::kNotATreasury) + std::to_string(id)),
              std::string::npos)
        << reports.lines[0];
    card.canGetFromCard = true;
    // Even a forced payment fails, which shows that the refused account was not kept.
    EXPECT_FALSE(castle.GetFromCard(card, -1.0f, true));
    EXPECT_EQ(purse.Get(0), 0.0f);
    // The refused id is also not written back, so storing the castle again does not carry it on.
    EXPECT_EQ(Stored(castle), "{base\r\n}\r\n");
}

}  // namespace
