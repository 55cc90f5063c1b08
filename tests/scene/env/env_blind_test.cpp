#include "scene/env/env_blind.h"

#include <gtest/gtest.h>

#include "env_support.h"
#include "loombase/quant.h"
#include "scene/scene/scene_extender.h"

namespace {

using namespace xScene::xEnvironment;

class BlindTest : public xTest::eEnvironmentFixture {
protected:
    BlindTest() : savedTime(eQuantImpl::current)
    {
        Start();
        eQuantImpl::current = 5000;
    }
    ~BlindTest() override { eQuantImpl::current = savedTime; }

    uint32_t savedTime;
};

TEST_F(BlindTest, ATriggerFadesOutOverHalfASecond)
{
    Blind(eRGBAColor(200, 100, 50, 255));
    eBlind& blind = *eBlind::SE_Find();
    EXPECT_EQ(blind.Until(), 5500u);
    const struct {
        uint32_t at;
        eRGBAColor painted;
    } frames[] = {
        {5000, {200, 100, 50, 255}},
        {5100, {160, 80, 40, 255}},
        {5250, {100, 50, 25, 255}},
        {5499, {0, 0, 0, 255}},
        {5500, {0, 0, 0, 0}},
    };
    for (const auto& frame : frames) {
        eQuantImpl::current = frame.at;
        blind.Paint();
        EXPECT_EQ(blind.Painted(), frame.painted) << frame.at;
    }
    EXPECT_EQ(blind.Until(), 0u);
}

TEST_F(BlindTest, ASecondTriggerTakesTheLargerChannelsAndLastsFromItself)
{
    Blind(eRGBAColor(200, 100, 50, 255));
    eQuantImpl::current = 5100;
    // The first is at 0.8 now: 160, 80, 40.
    Blind(eRGBAColor(100, 120, 20, 255));
    eBlind& blind = *eBlind::SE_Find();
    EXPECT_EQ(blind.Until(), 5600u);
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor(160, 120, 40, 255));
    eQuantImpl::current = 5350;
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor(80, 60, 20, 255));
    eQuantImpl::current = 5600;
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor());
}

TEST_F(BlindTest, AnIdleBlindAndTheEclipseDrawNothing)
{
    eBlind& blind = *eBlind::Get();
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor());
    EXPECT_EQ(blind.Tint(), eRGBAColor(0, 0, 0, 255));
    auto* eclipse = static_cast<eEclipse*>(xScene::eExtender::E_Create("env.eclipse"));
    ASSERT_NE(eclipse, nullptr);
    EXPECT_FALSE(eclipse->Active());
    eclipse->Paint();
    EXPECT_EQ(eclipse->Painted(), eRGBAColor());
    eclipse->E_Destroy();
}

TEST(Blind, OutsideASceneATriggerDoesNothing)
{
    Blind(eRGBAColor(255, 255, 255, 255));
    EXPECT_EQ(eBlind::SE_Find(), nullptr);
}

}  // namespace
