// The treasure keeper's kinds, arithmetic through the virtual Set and Add,
// registry ids and stored forms.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Cost;
using Game::TreasureKeeper;

// Builds a keeper with money switched on and wood switched on or off as asked. Both amounts are
// stored whatever the flags say, so Keeper(10, 500, false) holds 500 wood that it does not deal
// in, which several cases below depend on.
TreasureKeeper Keeper(float money, float wood, bool woodUsed = true)
{
    TreasureKeeper keeper;
    keeper.SetUsed(0, true);
    keeper.SetUsed(1, woodUsed);
    keeper.Set(0, money);
    keeper.Set(1, wood);
    return keeper;
}

// Records every change that reaches the virtual operations.
struct Watched : TreasureKeeper {
    // Holds one entry per virtual call in the order made, so a test can check both which kinds
    // were touched and in what sequence.
    std::vector<std::string> calls;
    void Set(int kind, float amount) override
    {
        calls.push_back("set " + std::to_string(kind));
        // The qualified name calls the base version directly; an unqualified Set would come back
        // to this override and recurse without end.
        TreasureKeeper::Set(kind, amount);
    }
    // Declaring Add here hides any other overloads of that name in the base, so the using
    // declaration below makes them callable again on a Watched.
    void Add(int kind, float delta) override
    {
        // The delta is cut to an int to keep the entry short. It also turns a negative zero into
        // plain 0, so paying nothing is recorded as "add 1 0".
        calls.push_back("add " + std::to_string(kind) + " " + std::to_string(int(delta)));
        TreasureKeeper::Add(kind, delta);
    }
    using TreasureKeeper::Add;
};

TEST(TreasureKeeperTest, AKindIsNamedExactlyMoneyOrWood)
{
    struct Case {
        const char* name;
        int kind;
    };
    // The match is on the whole name and is case sensitive: "Money" and "WOOD" are as unknown as
    // "gold", and an empty name is unknown too.
    const Case cases[] = {
        {"money", 0}, {"wood", 1}, {"Money", TreasureKeeper::kUnknownKind}, {"WOOD", TreasureKeeper::kUnknownKind},
        {"", TreasureKeeper::kUnknownKind}, {"gold", TreasureKeeper::kUnknownKind},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreasureKeeper::KindFromName(c.name), c.kind) << c.name;
}

TEST(TreasureKeeperTest, SetStoresANegativeAmountThenRaisesAndSwitchesNoKindOn)
{
    TreasureKeeper keeper;
    // Caught by hand rather than with EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
        keeper.Set(0, -1.0f);
        FAIL() << "a negative amount was set";
    } catch (const TreasureKeeper::ENegativeValue& error) {
        EXPECT_STREQ(error.what(), "Negative value of treasures set");
    }
    // The amount is stored before the exception is raised, so a caller that catches it finds -1 in
    // the keeper and not the earlier value.
    EXPECT_EQ(keeper.Get(0), -1.0f);
    EXPECT_FALSE(keeper.IsUsed(0));
    // Add raises when the sum falls below zero: a fresh keeper holds no wood, so taking half a
    // unit leaves -0.5.
    EXPECT_THROW(keeper.Add(1, -0.5f), TreasureKeeper::ENegativeValue);
}

TEST(TreasureKeeperTest, CanPayAtEqualityAndNeverOnAKindTheCostLeavesOff)
{
    struct Case {
        const char* what;
        TreasureKeeper payer;
        TreasureKeeper cost;
        bool pays;
    };
    // Only kinds switched on in the cost are compared, so 500 wood in a cost with wood off asks
    // for nothing. A kind switched off in the payer counts as holding none: asked for 1 wood, a
    // payer with 500 unused wood cannot pay, while an empty keeper still meets a cost of zero. The
    // infinite payer passes because 1e30 is well below the largest float.
    const Case cases[] = {
        {"nothing asked of an empty keeper", TreasureKeeper(), Cost(0, 0), true},
        {"exactly enough", Keeper(10, 0), Cost(10, 0), true},
        {"a little short", Keeper(9.99f, 0), Cost(10, 0), false},
        {"wood off in the cost", Keeper(10, 0), Keeper(10, 500, false), true},
        {"wood asked of a payer without wood", Keeper(10, 500, false), Cost(0, 1), false},
        {"the infinite payer", TreasureKeeper::Infinite(), Cost(1e30f, 1e30f), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.payer.CanPay(c.cost), c.pays) << c.what;
}

TEST(TreasureKeeperTest, PayGoesThroughAddForEveryKindTheCostUsesEvenAtZero)
{
    Watched payer;
    payer.SetUsed(0, true);
    // The qualified call goes past the recording override, so the list is still empty when Pay
    // starts.
    payer.TreasureKeeper::Set(0, 30.0f);
    payer.Pay(Cost(10, 0));
    // The cost has both kinds switched on, so wood gets an Add of zero although this payer does
    // not use wood. A subclass that reacts to Add is therefore called for every kind in the cost.
    EXPECT_EQ(payer.calls, (std::vector<std::string>{"add 0 -10", "add 1 0"}));
    EXPECT_EQ(payer.Get(0), 20.0f);
    payer.calls.clear();
    // With 20 left, 100 cannot be paid. The shortage is found before any Add, so the failed
    // attempts leave no entry and no part payment behind.
    EXPECT_THROW(payer.Pay(Cost(100, 0)), TreasureKeeper::ENotEnoughTreasures);
    // With false as the last argument the same shortage comes back as a false result and nothing
    // is raised. No receiving keeper is needed, so null is passed.
    EXPECT_FALSE(payer.Subtract(Cost(100, 0), nullptr, false));
    EXPECT_TRUE(payer.calls.empty());
    // A second keeper given to Subtract receives what is taken: 5 leaves the payer's 20 and
    // arrives here.
    TreasureKeeper till = Keeper(0, 0);
    EXPECT_TRUE(payer.Subtract(Cost(5, 0), &till, true));
    EXPECT_EQ(till.Get(0), 5.0f);
}

TEST(TreasureKeeperTest, TransferMovesWhatTheSourceHolds)
{
    struct Case {
        const char* what;
        int kind;
        float amount;
        bool woodUsedHere;
        float money;  // moved into this keeper
        float wood;
    };
    // A request above the holding is cut to it, so 100 asked of 30 moves 30. An amount of -1 means
    // everything. With kKinds the amount is ignored: 5 is passed, yet all 30 money and 4 wood
    // move. In that form a kind the receiving keeper has switched off is left where it is.
    const Case cases[] = {
        {"more than held", 0, 100.0f, true, 30.0f, 0.0f},
        {"part of it", 0, 12.0f, true, 12.0f, 0.0f},
        {"all of it", 0, -1.0f, true, 30.0f, 0.0f},
        {"every kind", TreasureKeeper::kKinds, 5.0f, true, 30.0f, 4.0f},
        {"every kind this keeper uses", TreasureKeeper::kKinds, 5.0f, false, 30.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Both keepers are built again for each case, since a transfer changes the source as well
        // as the target.
        TreasureKeeper source = Keeper(30, 4);
        TreasureKeeper target = Keeper(0, 0, c.woodUsedHere);
        target.Transfer(source, c.kind, c.amount);
        EXPECT_EQ(target.Get(0), c.money) << c.what;
        EXPECT_EQ(target.Get(1), c.wood) << c.what;
        EXPECT_EQ(source.Get(0), 30.0f - c.money) << c.what;
    }
    // The flag on the source matters too: its 4 wood stays put even when wood is named and all of
    // it is asked for.
    TreasureKeeper source = Keeper(30, 4, false);
    TreasureKeeper target = Keeper(0, 0);
    target.Transfer(source, 1, -1.0f);  // the source deals in no wood
    EXPECT_EQ(target.Get(1), 0.0f);
    EXPECT_EQ(source.Get(1), 4.0f);
}

TEST(TreasureKeeperTest, ScaleAndRoundedTo)
{
    // Amounts go to the nearest multiple of the step, and an exact half goes up: 12.5 / 5 is 2.5,
    // which becomes 3 steps or 15, while 12.4 / 5 is 2.48, which becomes 2 steps or 10. Rounding
    // halves to even would give 10 and 0 for 12.5 and 2.5.
    const float rounded[][2] = {{12.5f, 15.0f}, {12.4f, 10.0f}, {0.0f, 0.0f}, {2.5f, 5.0f}};
    for (const auto& pair : rounded)
        EXPECT_EQ(Keeper(pair[0], 0).RoundedTo(5).Get(0), pair[1]) << pair[0];
    // Beyond 64 bits the amount clamps, not overflows.
    const TreasureKeeper huge = TreasureKeeper::Infinite().RoundedTo(1);
    // The largest signed 64-bit value is about 9.22e18, so a clamped amount lies just above this
    // limit, whereas a wrapped one would be negative or small.
    EXPECT_GT(huge.Get(0), 9e18f);
    EXPECT_TRUE(huge.IsUsed(1));
    // Multiplying gives a new keeper in which both amounts are scaled and the flags are carried
    // over unchanged.
    const TreasureKeeper doubled = Keeper(3, 2, false) * 2.0f;
    EXPECT_EQ(doubled.Get(0), 6.0f);
    EXPECT_EQ(doubled.Get(1), 4.0f);  // scaled though unused
    EXPECT_FALSE(doubled.IsUsed(1));
}

TEST(TreasureKeeperTest, SharedKeepersComeBackIntactAtEachCall)
{
    // The cast deliberately spoils the shared keeper through its const reference. The next call to
    // Zero() must put back both the amount and the flag, so no caller can rely on a change made
    // here lasting.
    auto& zero = const_cast<TreasureKeeper&>(TreasureKeeper::Zero());
    zero.SetUsed(1, false);
    zero.Set(0, 7.0f);
    EXPECT_EQ(TreasureKeeper::Zero().Get(0), 0.0f);
    EXPECT_TRUE(TreasureKeeper::Zero().IsUsed(1));
    const TreasureKeeper money = TreasureKeeper::Money(25);
    // Position 1 means the money block comes first, right after its opening brace.
    EXPECT_EQ(xTest::Written([&](auto& w) { money.Store(w); }).find("money"), 1u);
    const std::string text = xTest::Written([&](auto& w) { money.Store(w); });
    EXPECT_NE(text.find("money 25"), std::string::npos) << text;
    EXPECT_NE(text.find("wood 0"), std::string::npos) << text;
    EXPECT_EQ(TreasureKeeper::Infinite().Get(1), std::numeric_limits<float>::max());
}

TEST(TreasureKeeperTest, IdsStartAtOneAndFollowTheLargest)
{
    // An id is given out when RegisteredId is first called, not when the keeper is built. The
    // registry is shared by the whole process, so the numbers below hold only if keepers from
    // earlier tests have released theirs; hence the assertion.
    TreasureKeeper first;
    ASSERT_EQ(first.RegisteredId(), 1u) << "the registry was not empty";
    TreasureKeeper second;
    TreasureKeeper seventh;
    xTest::eTextReader two("{id 2}");
    second.Load(two.reader);
    xTest::eTextReader seven("{id 7}");
    seventh.Load(seven.reader);
    EXPECT_EQ(TreasureKeeper::Find(2), &second);
    EXPECT_EQ(TreasureKeeper::Find(7), &seventh);
    // The next id is the largest held plus one: with 1, 2 and 7 taken it is 8, and the gap from 3
    // to 6 is not filled.
    TreasureKeeper next;
    EXPECT_EQ(next.RegisteredId(), 8u);
    EXPECT_EQ(TreasureKeeper::Find(8), &next);
    EXPECT_EQ(TreasureKeeper::Find(TreasureKeeper::kUnregistered), nullptr);
    // A copy carries no id; assignment keeps the target's.
    TreasureKeeper copy = next;
    EXPECT_EQ(TreasureKeeper::Find(8), &next);
    next = Keeper(1, 1);
    EXPECT_EQ(next.RegisteredId(), 8u);
    // The copy is checked through Store because asking for its RegisteredId would give it one.
    // With no id and no kind in use it writes nothing.
    EXPECT_EQ(xTest::Written([&](auto& w) { copy.Store(w); }), "");
}

// Ids a save may name lie far above those given out; the next id follows
// whichever is the largest still held, small or large.
TEST(TreasureKeeperTest, FarIdsAreFoundAndTheNextIdFollowsTheLargestStillHeld)
{
    // The keepers live on the heap so that a reset destroys one, and so frees its id, at a chosen
    // point in the test. Find returns the address of the keeper itself, which stays the same while
    // the pointer is moved about.
    const auto loaded = [](const char* text) {
        auto keeper = std::make_unique<TreasureKeeper>();
        xTest::eTextReader source(text);
        keeper->Load(source.reader);
        return keeper;
    };
    const auto registered = [] {
        auto keeper = std::make_unique<TreasureKeeper>();
        // Called only for its effect: it makes the keeper take an id.
        keeper->RegisteredId();
        return keeper;
    };
    TreasureKeeper first;
    ASSERT_EQ(first.RegisteredId(), 1u) << "the registry was not empty";
    auto far = loaded("{id 2000000000}");
    auto near = loaded("{id 70000}");
    EXPECT_EQ(TreasureKeeper::Find(2000000000u), far.get());
    EXPECT_EQ(TreasureKeeper::Find(1999999999u), nullptr);
    EXPECT_EQ(TreasureKeeper::Find(70000), near.get());
    auto afterFar = registered();
    EXPECT_EQ(afterFar->RegisteredId(), 2000000001u);
    // Leaving from the top: each next id follows what stays.
    afterFar.reset();
    far.reset();
    EXPECT_EQ(TreasureKeeper::Find(2000000000u), nullptr);
    auto afterNear = registered();
    EXPECT_EQ(afterNear->RegisteredId(), 70001u);
    // Loaded while 70001 and 70000 are still held, so 3 is not the largest yet. It becomes so once
    // both are gone, and the next id is then 4.
    auto third = loaded("{id 3}");
    afterNear.reset();
    near.reset();
    EXPECT_EQ(TreasureKeeper::Find(70000), nullptr);
    auto fourth = registered();
    EXPECT_EQ(fourth->RegisteredId(), 4u);
    // One leaving in the middle leaves the others where they are.
    third.reset();
    EXPECT_EQ(TreasureKeeper::Find(3), nullptr);
    EXPECT_EQ(TreasureKeeper::Find(1), &first);
    EXPECT_EQ(TreasureKeeper::Find(4), fourth.get());
    // The temporary keeper is destroyed at the end of the statement, so id 5 is free again at once
    // and does not affect the checks that follow.
    EXPECT_EQ(registered()->RegisteredId(), 5u);
    // Those above the first gone, it is the largest again.
    fourth.reset();
    EXPECT_EQ(registered()->RegisteredId(), 2u);
    auto high = loaded("{id 60000}");
    EXPECT_EQ(TreasureKeeper::Find(60000), high.get());
    EXPECT_EQ(registered()->RegisteredId(), 60001u);
    high.reset();
    EXPECT_EQ(registered()->RegisteredId(), 2u);
}

TEST(TreasureKeeperTest, AnUnusedUnregisteredKeeperStoresNothing)
{
    const TreasureKeeper keeper;
    EXPECT_EQ(xTest::Written([&](auto& w) { keeper.Store(w); }), "");
}

TEST(TreasureKeeperTest, BothLayoutsLoadAndUnknownKindsAreReportedAndSkipped)
{
    // The first layout names each kind by its block key; the second puts a count and quoted names
    // inside one values block, with the id after the counted entries. Gold counts among the three
    // and stands before wood, so skipping it must leave the reader exactly at the next entry.
    const char* texts[] = {
        "{money 25}{gold 9}{wood 4}{id 3}",
        "{values 3 {\"money\" 25} {\"gold\" 9} {\"wood\" 4} {id 3}}",
    };
    for (const char* text : texts) {
        ReportRecorder reports;
        // Built inside the loop so that id 3 is released before the second text claims it.
        TreasureKeeper keeper;
        xTest::eTextReader source(text);
        keeper.Load(source.reader);
        EXPECT_EQ(keeper.Get(0), 25.0f) << text;
        EXPECT_EQ(keeper.Get(1), 4.0f) << text;
        EXPECT_FALSE(keeper.IsUsed(0)) << text;  // loading leaves the flags
        EXPECT_EQ(TreasureKeeper::Find(3), &keeper) << text;
        ASSERT_EQ(reports.lines.size(), 1u) << text;
        EXPECT_NE(reports.lines[0].find("Unknown treasure kind gold"), std::string::npos) << reports.lines[0];
    }
}

TEST(TreasureKeeperTest, ALoadedFreeIdReplacesTheEarlierOneAndATakenIdIsRefused)
{
    TreasureKeeper keeper;
    xTest::eTextReader first("{id 4}");
    keeper.Load(first.reader);
    xTest::eTextReader second("{id 5}");
    // A keeper holds one id at a time: taking 5 gives up 4, which then finds nothing.
    keeper.Load(second.reader);
    EXPECT_EQ(TreasureKeeper::Find(4), nullptr);
    EXPECT_EQ(TreasureKeeper::Find(5), &keeper);
    TreasureKeeper other;
    xTest::eTextReader taken("{id 5}");
    // The refused load leaves the id with its first holder, and the other keeper gets a different
    // one when it asks.
    other.Load(taken.reader);
    EXPECT_EQ(TreasureKeeper::Find(5), &keeper);
    EXPECT_NE(other.RegisteredId(), 5u);
}

TEST(TreasureKeeperTest, ACostStoresBothKindsAndItsIdAndReadsThemBack)
{
    std::string text;
    uint32_t id = 0;
    {
        // The inner scope destroys this cost before its text is read back. While it lived its id
        // would be taken, and the load below would be refused it.
        Cost price(12, 0);
        price.SetUsed(1, false);
        id = price.RegisteredId();
        text = xTest::Written([&](auto& w) { price.Store(w); });
    }
    EXPECT_NE(text.find("wood"), std::string::npos) << text;  // stored though unused
    xTest::eTextReader source(text);
    Cost read;
    read.Load(source.reader);
    EXPECT_EQ(read.Get(0), 12.0f);
    EXPECT_EQ(TreasureKeeper::Find(id), &read);
    // Storing again must give the same text, which covers the id and the wood amount as well as
    // the money.
    EXPECT_EQ(xTest::Written([&](auto& w) { read.Store(w); }), text);
}

}  // namespace
