// The treasure keeper's kinds by name and its refusal of a negative amount.
#include <gtest/gtest.h>

#include "game/entitytrading/entitytrading_treasure_keeper.h"

namespace {

using Game::TreasureKeeper;

TEST(TreasureKeeperTest, AKindIsNamedExactlyMoneyOrWood)
{
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {"money", 0}, {"wood", 1}, {"Money", TreasureKeeper::kUnknownKind}, {"WOOD", TreasureKeeper::kUnknownKind},
        {"", TreasureKeeper::kUnknownKind}, {"gold", TreasureKeeper::kUnknownKind},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreasureKeeper::KindFromName(c.name), c.kind) << c.name;
}

TEST(TreasureKeeperTest, SetRefusesANegativeAmountAndChangesNothingWhileSumsMayGoBelowZero)
{
    TreasureKeeper keeper;
    keeper.Set(0, 10.0f);
    try {
        keeper.Set(1, -0.5f);
        FAIL() << "a negative amount was set";
    } catch (const TreasureKeeper::ENegativeValue& error) {
        EXPECT_STREQ(error.what(), "Negative value of treasures set");
    }
    EXPECT_FALSE(keeper.Used(1));
    EXPECT_EQ(keeper.Get(1), 0.0f);
    keeper.Set(1, 0.0f);
    EXPECT_TRUE(keeper.Used(1));
    // Paying and adding keep the amounts as they come.
    keeper.Add(0, -15.0f);
    EXPECT_EQ(keeper.Get(0), -5.0f);
}

}  // namespace
