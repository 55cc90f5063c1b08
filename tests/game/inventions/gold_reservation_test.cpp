// A command's gold held back from its kingdom between being made and being
// carried out.
#include <gtest/gtest.h>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/inventions/inventions_gold_reservation.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"

namespace {

using Game::GoldReservation;
using Game::KingdomDescriptor;

// Two kingdoms with 100 gold each and a reservation that belongs to north, so that gold going to
// the wrong one would show in south.
class GoldReservationTest : public testing::Test {
protected:
    GoldReservationTest()
    {
        north->SetGold(100.0f);
        south->SetGold(100.0f);
        reservation.kingdom = north->Descriptor();
    }

    // Declared first, so that the scene exists when the kingdoms below are added and is destroyed
    // after the other members.
    ExtenderScene scene;
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")));
    Game::Kingdom* south = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("south")));
    GoldReservation reservation;
};

TEST_F(GoldReservationTest, ReservingAndReleasingMoveTheSpendableGoldOnly)
{
    // One row is the amount asked for, whether it can be had, what is then held, and the spendable
    // gold after reserving and after releasing. For 60 of 100, that is 60 held, 40 left, and 100
    // again.
    struct Case {
        float reserve;
        bool can;
        float heldAfterReserve;
        float goldAfterReserve;
        float goldAfterRelease;
    };
    const Case cases[] = {
        {60.0f, true, 60.0f, 40.0f, 100.0f},
        {100.0f, true, 100.0f, 0.0f, 100.0f},     // all of it
        {150.0f, false, 0.0f, 100.0f, 100.0f},    // more than there is: nothing taken
        {0.000001f, true, 0.000001f, 100.0f - 0.000001f, 100.0f - 0.000001f},   // below the threshold: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reserve);
        // Tops the spendable gold up to 100, since a row may leave it short; whatever is missing
        // is added.
        north->AddGold(0, 100.0f - north->GetGold(0));
        // Clears the held amount of the row before. It clears the kingdom too, which therefore has
        // to be set again.
        reservation = GoldReservation();
        reservation.kingdom = north->Descriptor();
        EXPECT_EQ(reservation.CanReserve(c.reserve), c.can);
        // Called even when CanReserve said no: Reserve makes the check itself, so asking for 150
        // leaves 0 held and the gold at 100.
        reservation.Reserve(c.reserve);
        EXPECT_EQ(reservation.amount, c.heldAfterReserve);
        EXPECT_FLOAT_EQ(north->GetGold(0), c.goldAfterReserve);
        reservation.ReleaseToOwnKingdom();
        EXPECT_FLOAT_EQ(north->GetGold(0), c.goldAfterRelease);
        // A second release changes nothing.
        reservation.ReleaseToOwnKingdom();
        EXPECT_FLOAT_EQ(north->GetGold(0), c.goldAfterRelease);
        // The treasury itself is never touched.
        EXPECT_EQ(north->Gold(), 100.0f);
    }
}

TEST_F(GoldReservationTest, AReservationGoesBackOnlyToItsOwnKingdom)
{
    reservation.Reserve(60.0f);
    // Offering the gold to the wrong kingdom does nothing and loses nothing: the 60 stay held and
    // can still go back to north.
    reservation.Release(south);
    EXPECT_EQ(south->GetGold(0), 100.0f);
    EXPECT_EQ(reservation.amount, 60.0f);

    // The current player's kingdom is another one: nothing moves.
    MakeCurrentPlayer(south->Descriptor());
    EXPECT_FALSE(reservation.IsHeldForCurrentPlayer());
    reservation.ReleaseToCurrentKingdom();
    EXPECT_EQ(south->GetGold(0), 100.0f);
    EXPECT_EQ(north->GetGold(0), 40.0f);

    // A null kingdom is treated like a foreign one.
    reservation.Release(nullptr);
    EXPECT_EQ(reservation.amount, 60.0f);
    reservation.Release(north);
    EXPECT_EQ(north->GetGold(0), 100.0f);
    EXPECT_EQ(reservation.amount, 0.0f);
}

TEST_F(GoldReservationTest, TheCurrentPlayersReservationIsReleasedToTheCurrentKingdom)
{
    MakeCurrentPlayer(north->Descriptor());
    reservation.Reserve(25.0f);
    EXPECT_TRUE(reservation.IsHeldForCurrentPlayer());
    reservation.ReleaseToCurrentKingdom();
    EXPECT_EQ(north->GetGold(0), 100.0f);
    // The player is still the same; it is the amount, now 0, that makes the answer false.
    EXPECT_FALSE(reservation.IsHeldForCurrentPlayer());
}

// A second reservation forgets the first: callers reserve once per command.
TEST_F(GoldReservationTest, ASecondReservationForgetsTheFirst)
{
    reservation.Reserve(30.0f);
    reservation.Reserve(20.0f);
    // 100 - 30 - 20 = 50. Only the 20 are still on record, so the release brings it to 70 and the
    // first 30 do not come back.
    EXPECT_EQ(north->GetGold(0), 50.0f);
    reservation.ReleaseToOwnKingdom();
    EXPECT_EQ(north->GetGold(0), 70.0f);
}

TEST_F(GoldReservationTest, WithoutItsKingdomEveryOperationIsANoOp)
{
    // No kingdom of this name was added, so the descriptor leads to none.
    reservation.kingdom = KingdomDescriptor(eTag("east"));
    // Even nothing at all cannot be reserved without a kingdom.
    EXPECT_FALSE(reservation.CanReserve(0.0f));
    reservation.Reserve(10.0f);
    EXPECT_EQ(reservation.amount, 0.0f);
    reservation.amount = 10.0f;   // as if its kingdom was removed since
    reservation.ReleaseToOwnKingdom();
    // The amount is not dropped when there is nowhere to return it to.
    EXPECT_EQ(reservation.amount, 10.0f);
    EXPECT_EQ(north->GetGold(0), 100.0f);
    EXPECT_EQ(south->GetGold(0), 100.0f);
}

}  // namespace
