// The kingdoms as the editor's property windows reach them: a level per
// kingdom with its colour, its treasures and its tax thresholds.
#include <gtest/gtest.h>

#include <string>

#include "base/convert.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/next_quant.h"

namespace {

using Game::KingdomDescriptor;

// Reads and writes the kingdoms through the reflection service by path and checks the outcome on
// the Kingdom objects themselves. Set packs a value and Got unpacks one, both against the same
// Kingdoms object, and the first part of a path picks the kingdom. The fixture adds north and
// south, so a test can change one and see that the other stays as it was.
class KingdomsRix : public ::testing::Test {
protected:
    // T is deduced from the argument and its typeid travels with the packed value, so callers
    // spell the type out: int32_t(1) or 250.0f.
    template <class T>
    bool Set(const char* path, T value)
    {
        xRix::eValue packed;
        xRix::Pack(value, &packed);
        return xRix::xService::Set(&kingdoms, path, packed, &typeid(T));
    }
    template <class T>
    T Got(const char* path)
    {
        xRix::eValue value;
        EXPECT_TRUE(xRix::xService::Get(&kingdoms, path, &value, &typeid(T))) << path;
        T read{};
        xRix::Unpack(&read, value);
        return read;
    }

    // Members are initialised in declaration order, so the scene stands before Kingdoms::Get() is
    // called and the two kingdoms are added.
    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Game::Kingdom* north = kingdoms.AddKingdom(KingdomDescriptor(eTag("north")));
    Game::Kingdom* south = kingdoms.AddKingdom(KingdomDescriptor(eTag("south")));
};

TEST_F(KingdomsRix, AColourEditedInHexadecimalIsSetAndAnnouncedForItsKingdomOnly)
{
    EventRecorder<Game::KingdomEvent> coloured(Game::Kingdom::kColorChanged);
    ASSERT_TRUE(Set("north/color", int32_t(0x00FF00FF)));
    EXPECT_EQ(north->Color(), 0x00FF00FFu);
    EXPECT_EQ(south->Color(), Game::Kingdom::kNoColor);
    ASSERT_EQ(coloured.records.size(), 1u);
    EXPECT_EQ(coloured.records.front().descriptor, north->Descriptor());
    // The colour is reflected as a signed number and cast back here to compare with the unsigned
    // constant.
    EXPECT_EQ(uint32_t(Got<int32_t>("south/color")), Game::Kingdom::kNoColor);

    xRix::eProperty shown;
    shown.name = "north/color";
    xRix::Pack(int32_t(0x12AB), &shown.value);
    // Update both applies the value and fills in shown.text, which the next check reads.
    ASSERT_TRUE(xRix::xService::Update(&kingdoms, shown));
    EXPECT_EQ(shown.text, std::string(ToString(0x12AB, true)));
    EXPECT_EQ(north->Color(), 0x12ABu);
    // No kingdom is called west, so the path leads nowhere and Set answers false.
    EXPECT_FALSE(Set("west/color", int32_t(1)));
}

TEST_F(KingdomsRix, TreasuresAreTheKeepersOwnAndMoveTheSpendableGold)
{
    ASSERT_TRUE(Set("north/treasures/count money", 250.0f));
    ASSERT_TRUE(Set("north/treasures/count wood", 40.0f));
    EXPECT_EQ(north->Gold(), 250.0f);
    EXPECT_EQ(north->Get(1), 40.0f);
    // Wood counts towards the spendable gold: 250 + 40 = 290, while Gold() stays at the 250 of
    // money.
    EXPECT_EQ(north->GetGold(0), 290.0f);
    EXPECT_EQ(Got<float>("north/treasures/count money"), 250.0f);
    EXPECT_EQ(south->Gold(), 0.0f);
}

TEST_F(KingdomsRix, TaxThresholdsArriveThroughTheUserActions)
{
    EXPECT_EQ(Got<float>("south/taxer properties/1) duty money"), 100.0f);
    ASSERT_TRUE(Set("south/taxer properties/1) duty money", 320.0f));
    ASSERT_TRUE(Set("south/taxer properties/2) collect money", 45.0f));
    // Handed over outside a quant: nothing changes before the next one.
    EXPECT_EQ(south->minDutyMoney, 100.0f);
    RunNextQuant();
    EXPECT_EQ(south->minDutyMoney, 320.0f);
    EXPECT_EQ(south->minCollectMoney, 45.0f);
    EXPECT_EQ(north->minDutyMoney, 100.0f);
    EXPECT_EQ(Got<float>("south/taxer properties/2) collect money"), 45.0f);
}

}  // namespace
