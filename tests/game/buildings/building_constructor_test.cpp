// The building constructor: the pattern under the cursor, its tint and its
// commands.
#include <gtest/gtest.h>

#include <memory>

#include "app/scene_control.h"
#include "game/buildings/buildings_constructor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_opacity.h"
#include "script/atom.h"
#include "support/console_capture.h"
#include "tests/game/buildings/placing_support.h"
#include "tests/game/support/current_player.h"

namespace {

// The fixture registers this kingdom before a test hands it to SetPattern. It has to differ from
// the default KingdomDescriptor, since that is what an emptied constructor answers with.
const Game::KingdomDescriptor north(eTag("north"));
constexpr eRGBAColor kWhite(255, 255, 255, 255);
constexpr eRGBAColor kRed(255, 0, 0, 255);
constexpr eRGBAColor kGreen(0, 255, 0, 255);

// The ground under the cursor is wherever the test says.
class CursorAt : public xSceneControl::eSceneControl {
public:
    // Being current is global and the destructor sets null, not the control that was there before,
    // so no two of these should overlap.
    CursorAt() { xSceneControl::Current(this); }
    ~CursorAt() override { xSceneControl::Current(nullptr); }
    // The screen position is ignored: moving the cursor means assigning where, and the pattern
    // takes it up at the next Step.
    void CameraToWorld(const Vec3&, Vec3& world) const override { world = where; }
    Vec3 where{0, 0, 0};
};

// Members are built in the order declared, so the world stands and the cursor is current before
// the constructor body adds the kingdom and the buildings. The constructor itself is reached
// through Get() and is not owned here.
class BuildingConstructorTest : public testing::Test {
protected:
    BuildingConstructorTest()
    {
        Game::Kingdoms::Get()->AddKingdom(north);
        PlacingWorld::Prototype("house", 2);
        // The one obstacle stands at x = 20. A cursor at x = 21 is refused because of it, while x
        // = 0 and x = -20 are free.
        PlacingWorld::Listed(world.Placed(20, 0, 2));
    }
    // The pattern, given a skeleton whose root shows the colour.
    xEntity::eEntity* Pattern()
    {
        // The skeleton is made only if it is missing, so repeated calls keep the same root bone
        // and a colour painted on it by a test survives until the constructor tints again.
        xEntity::eEntity* pattern = constructor->Pattern();
        if (pattern && !pattern->Skeleton())
            pattern->CreateSkeleton();
        return pattern;
    }
    // Needs a pattern in place, as the pointer is not checked.
    eRGBAColor Colour() { return Pattern()->RootBone()->Color(); }

    PlacingWorld world;
    CursorAt cursor;
    Game::BuildingConstructor* constructor = Game::BuildingConstructor::Get();
};

TEST_F(BuildingConstructorTest, ThePatternIsTintedOncePerChangeOfTheVerdict)
{
    ASSERT_EQ(constructor->Conditions().size(), 8u);
    constructor->SetPattern(xEntity::xRaw::eId("house"), Game::TreasureKeeper(), north);
    ASSERT_NE(Pattern(), nullptr);
    EXPECT_EQ(xEntity::xOpacity::Get(Pattern()), 1.0f);
    // The first quant tints although the verdict is the one shown last.
    world.scene.Step(40);
    EXPECT_TRUE(constructor->IsPatternPlaceable());
    EXPECT_EQ(Colour(), kWhite);
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(Pattern()), 0.625f);
    EXPECT_EQ(Pattern()->Position().x, 0.0f);
    // Over the other building: red once; staying there does not tint again.
    cursor.where = Vec3(21, 0, 0);
    world.scene.Step(40);
    EXPECT_FALSE(constructor->IsPatternPlaceable());
    EXPECT_EQ(Colour(), kRed);
    // Green is a colour the constructor does not use here. If it tinted at every quant, the next
    // Step would turn the bone red again; green surviving shows that an unchanged verdict leaves
    // the bone alone.
    Pattern()->RootBone()->Color(kGreen);
    world.scene.Step(40);
    EXPECT_EQ(Colour(), kGreen);
    cursor.where = Vec3(-20, 0, 0);
    world.scene.Step(40);
    EXPECT_TRUE(constructor->IsPatternPlaceable());
    EXPECT_EQ(Colour(), kWhite);
    // A new pattern is tinted at its first quant, the verdict unchanged.
    constructor->SetPattern(xEntity::xRaw::eId("house"), Game::TreasureKeeper(), north);
    // The cursor still stands at x = -20, so the verdict cannot change. The drop from 1 to 0.625
    // can only come from the pattern being new.
    EXPECT_EQ(xEntity::xOpacity::Get(Pattern()), 1.0f);
    world.scene.Step(40);
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(Pattern()), 0.625f);
}

TEST_F(BuildingConstructorTest, ReleasingLeavesTheConstructorEmpty)
{
    constructor->SetPattern(xEntity::xRaw::eId("house"), Game::Cost(5, 0), north);
    ASSERT_NE(constructor->Pattern(), nullptr);
    EXPECT_EQ(constructor->Kingdom(), north);
    // A raw without a prototype: the old pattern goes and none comes.
    constructor->SetPattern(xEntity::xRaw::eId("nobody"), Game::Cost(5, 0), north);
    EXPECT_EQ(constructor->Pattern(), nullptr);
    EXPECT_FALSE(constructor->IsPatternPlaceable());
    // The kingdom falls back to the default although north was passed in, so a failed SetPattern
    // leaves nothing of its arguments behind.
    EXPECT_EQ(constructor->Kingdom(), Game::KingdomDescriptor());
    constructor->ReleasePattern();
    // The second release finds nothing to release and has to be harmless, as does the quant below
    // that runs without a pattern.
    constructor->ReleasePattern();
    EXPECT_EQ(constructor->Pattern(), nullptr);
    world.scene.Step(40);
    // A control's state event of kind 3 releases; other kinds do not.
    constructor->SetPattern(xEntity::xRaw::eId("house"), Game::TreasureKeeper(), north);
    // The event carries only the address of this object, so it is a named local that outlives
    // Send.
    const Game::ControlStateEvent other(2);
    eEvent(Game::BuildingConstructor::kControlState, &other).Send();
    EXPECT_NE(constructor->Pattern(), nullptr);
    const Game::ControlStateEvent release(3);
    eEvent(Game::BuildingConstructor::kControlState, &release).Send();
    EXPECT_EQ(constructor->Pattern(), nullptr);
    EXPECT_TRUE(constructor->PatternRaw().Text().empty());
}

TEST_F(BuildingConstructorTest, TheConsoleSetsAPatternOnlyOutsideAMultiplayerGame)
{
    // The command takes a raw id but no kingdom. The pattern gets the current player's, which is
    // why north is expected further down.
    MakeCurrentPlayer(north);
    const std::unique_ptr<xScript::eAtom> set(Game::BuildingConstructor::MakeSetPatternCommand());
    const std::unique_ptr<xScript::eAtom> release(Game::BuildingConstructor::MakeReleasePatternCommand());
    xRix::eValue raw;
    xRix::Pack(string("house"), &raw);
    Game::Multiplayer::SetInitialized(true);
    xTest::eConsoleCapture console;
    // Arguments are passed as a begin and end pair, here exactly one packed string. The capture is
    // already running, so the refusal's message is caught; its wording is left open.
    set->Eval(nullptr, &raw, &raw + 1, nullptr, nullptr);
    // The flag is global, so it is cleared before the expectations and before the same command is
    // tried again with the same argument.
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(constructor->Pattern(), nullptr);
    EXPECT_FALSE(console.Text().empty());
    set->Eval(nullptr, &raw, &raw + 1, nullptr, nullptr);
    ASSERT_NE(constructor->Pattern(), nullptr);
    EXPECT_EQ(constructor->Kingdom(), north);
    EXPECT_EQ(constructor->PatternRaw(), xEntity::xRaw::eId("house"));
    release->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(constructor->Pattern(), nullptr);
}

}  // namespace
