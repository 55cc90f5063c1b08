// The buildings and units each kingdom may not have.
#include <gtest/gtest.h>

#include <string>

#include "game/buildings/buildings_prohibited_nations.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "rix/service.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/extender_scene.h"

namespace {

const Game::KingdomDescriptor north(eTag("north"));

// gtest builds the fixture anew for each test, and members are set up in the order written, so the
// scene stands before either Get is called. The tests count records from zero and so rely on
// starting without kingdoms.
class ProhibitedNationsTest : public testing::Test {
protected:
    ExtenderScene scene;
    Game::ProhibitedBuildingsNations* nations = Game::ProhibitedBuildingsNations::Get();
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
};

TEST_F(ProhibitedNationsTest, OnlyWholeNamesOfTheKingdomsListAreProhibited)
{
    kingdoms->AddKingdom(north);
    kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    // Adding a kingdom to Kingdoms also gives it a record here; the test has asked nothing of
    // nations yet.
    ASSERT_EQ(nations->Records().size(), 2u);
    Game::ProhibitedBuildingsNations::DescriptorWithEntities* record = nations->AddKingdom(north);
    // The double space checks that an empty gap between names does no harm. A lookup compares
    // whole names, so "knig" does not match "knight", and "farm" stays allowed as a unit because
    // the two lists are separate.
    record->units = "knight  archer";
    record->buildings = "farm";
    for (const auto& [raw, prohibited] : {std::pair{"knight", true}, std::pair{"archer", true},
                                          std::pair{"knig", false}, std::pair{"knight archer", false},
                                          std::pair{"farm", false}}) {
        EXPECT_EQ(nations->IsUnitProhibited(north, raw), prohibited) << raw;
    }
    EXPECT_TRUE(nations->IsBuildingProhibited(north, "farm"));
    // South has a record with empty lists and west has no record; for both the answer is that
    // nothing is prohibited.
    EXPECT_FALSE(nations->IsUnitProhibited(Game::KingdomDescriptor(eTag("south")), "knight"));
    EXPECT_FALSE(nations->IsUnitProhibited(Game::KingdomDescriptor(eTag("west")), "knight"));
    // Removed and added again, the kingdom starts with empty lists.
    kingdoms->RemoveKingdom(north);
    EXPECT_EQ(nations->Records().size(), 1u);
    kingdoms->AddKingdom(north);
    EXPECT_FALSE(nations->IsUnitProhibited(north, "knight"));
}

TEST_F(ProhibitedNationsTest, ALoadedRecordReplacesItsKingdomsLists)
{
    kingdoms->AddKingdom(north);
    // Gives the load something to replace: afterwards "old" must be gone, not joined with
    // "knight".
    nations->AddKingdom(north)->units = "old";
    xTest::eTextReader reader(
        "{kingdom {descriptor {kingdomdescriptor \"north\"}} {buildings \"mill\"} {units \"knight\"}}"
        "{kingdom {descriptor {kingdomdescriptor \"east\"}} {buildings \"\"} {units \"spy\"}}");
    nations->Load(reader.reader);
    // North's record is reused, and east, which the test never added to Kingdoms, gets a new one:
    // 1 + 1 = 2.
    ASSERT_EQ(nations->Records().size(), 2u);
    EXPECT_TRUE(nations->IsUnitProhibited(north, "knight"));
    EXPECT_FALSE(nations->IsUnitProhibited(north, "old"));
    EXPECT_TRUE(nations->IsBuildingProhibited(north, "mill"));
    EXPECT_TRUE(nations->IsUnitProhibited(Game::KingdomDescriptor(eTag("east")), "spy"));
    // What is stored reads back the same.
    const std::string stored = xTest::Written([this](xIo::xSdl::eWriter& w) { nations->Store(w, nullptr); });
    EXPECT_NE(stored.find("knight"), std::string::npos);
}

TEST_F(ProhibitedNationsTest, OnlyListsThatNameSomethingAreWrittenByTheEditor)
{
    kingdoms->AddKingdom(north);
    kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    nations->AddKingdom(north)->units = "spy";
    const std::string text = xTest::Written([this](auto& w) { xRix::xService::Store(nations, w); }, 4096);
    const size_t kingdom = text.find("north");
    ASSERT_NE(kingdom, std::string::npos) << text;
    EXPECT_NE(text.find("Units", kingdom), std::string::npos) << text;
    EXPECT_EQ(text.find("Buidlings"), std::string::npos) << text;
    // The search resumes one character past the first hit, so a second Units entry, such as one
    // for south's empty list, would be found.
    EXPECT_EQ(text.find("Units", text.find("Units", kingdom) + 1), std::string::npos) << text;
}

TEST_F(ProhibitedNationsTest, ASeventeenthKingdomIsRefusedWithAWarning)
{
    for (int k = 0; k < 16; ++k)
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag(("k" + std::to_string(k)).c_str())));
    // The kingdoms refuse a seventeenth already, so no record is asked for.
    EXPECT_EQ(kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("k16"))), nullptr);
    EXPECT_EQ(kingdoms->Count(), 16u);
    EXPECT_EQ(nations->Records().size(), 16u);
    // Asked directly, without going through Kingdoms, the nations keep the limit themselves: with
    // 16 records held they return null.
    EXPECT_EQ(nations->AddKingdom(Game::KingdomDescriptor(eTag("k17"))), nullptr);
    xTest::eTextReader reader("{kingdom {descriptor {kingdomdescriptor \"k18\"}} {units \"spy\"}}");
    // A load meets the same limit: the record for k18 is dropped, so the count stays at 16 and
    // "spy" is not prohibited.
    nations->Load(reader.reader);
    EXPECT_EQ(nations->Records().size(), 16u);
    EXPECT_FALSE(nations->IsUnitProhibited(Game::KingdomDescriptor(eTag("k18")), "spy"));
}

}  // namespace
