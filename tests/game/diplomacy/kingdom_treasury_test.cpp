// A kingdom is its own treasury: a registered keeper whose every change,
// also inside the keeper's compound operations, is announced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"

namespace {

using Game::KingdomDescriptor;
using Game::TreasureKeeper;

// One announced change as a test expects it.
struct Seen {
    Game::Kingdom* kingdom;
    int32_t kind;
    float amount;
    float change;
};

void ExpectHeard(const std::vector<Game::KingdomTreasureEvent>& heard, const std::vector<Seen>& expected)
{
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].kingdom, expected[i].kingdom);
        EXPECT_EQ(heard[i].kind, expected[i].kind);
        EXPECT_EQ(heard[i].amount, expected[i].amount);
        EXPECT_EQ(heard[i].change, expected[i].change);
    }
}

class KingdomTreasuryTest : public testing::Test {
protected:
    ExtenderScene scene;
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")));
    Game::Kingdom* south = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("south")));
};

TEST_F(KingdomTreasuryTest, AKingdomIsARegisteredKeeperOfBothKinds)
{
    // The scene's kingdoms number the registry afresh, in their order.
    EXPECT_EQ(TreasureKeeper::Find(1), north);
    EXPECT_EQ(TreasureKeeper::Find(2), south);
    EXPECT_TRUE(north->IsUsed(0));
    EXPECT_TRUE(north->IsUsed(1));
    EXPECT_EQ(Game::Kingdoms::Get()->FindKingdom(south->Descriptor()), south);
    EXPECT_EQ(Game::Kingdoms::Get()->FindKingdom(KingdomDescriptor(eTag("east"))), nullptr);
}

// Each change a compound operation makes goes through the kingdom.
TEST_F(KingdomTreasuryTest, PaymentsAndTransfersAreAnnouncedChangeByChange)
{
    north->Set(0, 100.0f);
    north->Set(1, 10.0f);
    EventRecorder<Game::KingdomTreasureEvent> changes(Game::Kingdom::kTreasureChanged);
    north->Pay(Game::Cost(30.0f, 0.0f));
    south->Transfer(*north, TreasureKeeper::kKinds, -1.0f);
    ExpectHeard(changes.records,
                {
                    {north, 0, 70.0f, -30.0f}, {north, 1, 10.0f, -0.0f},  // the payment
                    {south, 0, 70.0f, 70.0f}, {north, 0, 0.0f, -70.0f}, {south, 1, 10.0f, 10.0f}, {north, 1, 0.0f, -10.0f},
                });
    // The spendable gold followed every change, whatever the kind.
    EXPECT_EQ(south->GetGold(0), 80.0f);
    EXPECT_EQ(south->GetGold(1), 0.0f);
}

// Changes nobody hears still count; a listener that comes later hears every
// change from then on, with the amounts the unheard ones left.
TEST_F(KingdomTreasuryTest, AListenerThatComesLaterHearsEveryChangeFromThen)
{
    north->Set(0, 100.0f);
    north->Pay(Game::Cost(30.0f, 0.0f));
    {
        EventRecorder<Game::KingdomTreasureEvent> late(Game::Kingdom::kTreasureChanged);
        south->Transfer(*north, 0, 50.0f);
        north->Set(1, 4.0f);
        ExpectHeard(late.records, {{south, 0, 50.0f, 50.0f}, {north, 0, 20.0f, -50.0f}, {north, 1, 4.0f, 4.0f}});
    }
    north->Add(0, 5.0f);  // while no recorder listens
    EventRecorder<Game::KingdomTreasureEvent> again(Game::Kingdom::kTreasureChanged);
    EventRecorder<Game::KingdomTreasureEvent> second(Game::Kingdom::kTreasureChanged);
    north->Transfer(*south, 0, -1.0f);
    const std::vector<Seen> last = {{north, 0, 75.0f, 50.0f}, {south, 0, 0.0f, -50.0f}};
    ExpectHeard(again.records, last);
    ExpectHeard(second.records, last);
    // The spendable gold followed the changes that nobody heard as well.
    EXPECT_EQ(north->GetGold(0), 79.0f);
    EXPECT_EQ(south->GetGold(0), 0.0f);
}

TEST_F(KingdomTreasuryTest, TheCurrentPlayersKingdomIsItsFatherlandAndWithoutOneTheEmptyDescriptor)
{
    ReportRecorder reports;
    EXPECT_EQ(Game::GetCurrentPlayerKingdom(), KingdomDescriptor());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Cannot find current player"), std::string::npos) << reports.lines[0];
    MakeCurrentPlayer(south->Descriptor());
    EXPECT_EQ(Game::GetCurrentPlayerKingdom(), south->Descriptor());
    EXPECT_EQ(reports.lines.size(), 1u);
}

}  // namespace
