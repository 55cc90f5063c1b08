#include "scene/scene/scene_static_sprites.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/bounding_object.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_fog.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using xScene::eStaticSprites;

Matrix34 At(float x, float y, float z, float angle = 0)
{
    Matrix34 m = Matrix34::ID;
    m.e[0] = std::cos(angle), m.e[1] = std::sin(angle);
    m.e[3] = -std::sin(angle), m.e[4] = std::cos(angle);
    m.Position() = Vec3(x, y, z);
    return m;
}

// The text without its line ends and indentation: one line per item.
string Lines(const std::string& text)
{
    string lines;
    for (char c : text)
        if (c != '\r' && c != '\t' && !(c == ' ' && !lines.empty() && lines.back() == '\n'))
            lines += c;
    return lines;
}

// A scene with its static sprites, a group of at most three sprites and a
// group of ten-second ones; quant time starts at 0.
class StaticSpritesTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedTime_ = eQuantImpl::current;
        eQuantImpl::current = 0;
        xScene::SetCurrent(&extenders, nullptr);
        sprites = eStaticSprites::Get();
        ASSERT_NE(sprites, nullptr);
        sprites->AddFx("scorch", sprites->AddGroup(3, 0));
        sprites->AddFx("print", sprites->AddGroup(0, 10.f));
    }
    void TearDown() override
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
        eQuantImpl::current = savedTime_;
    }

    // The live sprites of a group, oldest first.
    std::vector<int> Live(int group) const
    {
        std::vector<int> slots;
        for (int slot = sprites->Groups()[group].oldest; slot >= 0; slot = sprites->Instances()[slot].next)
            slots.push_back(slot);
        return slots;
    }

    xScene::eExtenders extenders;
    eStaticSprites* sprites = nullptr;

private:
    uint32_t savedTime_ = 0;
};

TEST_F(StaticSpritesTest, CountLimitStartsTheOldestDyingAndItsSlotIsReused)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sprites->Add("scorch", At(float(i), 0, 0), nullptr, false, true), i);
    EXPECT_EQ(sprites->Groups()[0].count, 3);
    EXPECT_EQ(Live(0), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(sprites->Instances()[0].flags & eStaticSprites::F_Dying);
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 0/0/0");
    // Without an animation to fade through, a dying sprite goes at the next
    // quant, and the next sprite takes its slot.
    sprites->Quant();
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 4/0/0");
    EXPECT_EQ(sprites->Instances()[0].group, -1);
    EXPECT_EQ(sprites->Add("scorch", At(9, 0, 0), nullptr, false, true), 0);
    EXPECT_EQ(Live(0), (std::vector<int>{2, 3, 0}));
}

TEST_F(StaticSpritesTest, TimeLimitStartsDyingAtTheFirstQuantPastIt)
{
    const int slot = sprites->Add("print", At(0, 0, 0), nullptr, false, true);
    eQuantImpl::current = 9999;
    sprites->Quant();
    EXPECT_EQ(Live(1), std::vector<int>{slot});
    eQuantImpl::current = 10000;
    sprites->Quant();
    EXPECT_TRUE(Live(1).empty());
    EXPECT_EQ(sprites->Groups()[1].count, 0);
    EXPECT_EQ(sprites->Groups()[1].newest, -1);
}

TEST_F(StaticSpritesTest, AnFxNotListedAddsNothing)
{
    xTest::eConsoleCapture capture;
    EXPECT_EQ(sprites->Add("Scorch", At(0, 0, 0), nullptr, false, true), -1);
    EXPECT_TRUE(sprites->Instances().empty());
    EXPECT_NE(capture.Text().find("Entity \"Scorch\" must be defined in fxmanager.set before add"), string::npos)
        << capture.Text();
}

TEST_F(StaticSpritesTest, FullPoolGrowsWithAWarning)
{
    xTest::eConsoleCapture capture;
    for (size_t i = 0; i < eStaticSprites::kFirstCapacity; ++i)
        sprites->Add("print", At(0, 0, 0), nullptr, false, true);
    EXPECT_EQ(capture.Text().find("resized"), string::npos);
    sprites->Add("print", At(0, 0, 0), nullptr, false, true);
    EXPECT_NE(capture.Text().find("xScene::eStaticSprites::eInstance was resized from 4096 to 5120"), string::npos)
        << capture.Text();
    EXPECT_EQ(sprites->Instances().size(), eStaticSprites::kFirstCapacity + 1);
}

TEST_F(StaticSpritesTest, StoreWritesEverySpriteThatIsNotFree)
{
    xScene::xFog::eFog::Get()->Enabled(true);
    xEntity::eEntity owner;
    sprites->Add("scorch", At(1, 2, 3), nullptr, false, true);
    sprites->Add("print", At(4, 5, 6, 0.5f), &owner, true, false);
    for (int i = 0; i < 3; ++i)
        sprites->Add("scorch", At(7, 8, 9), nullptr, false, true);
    sprites->Quant();  // the first sprite, pushed out by the limit, is freed
    const string text = xTest::Written([&](auto& w) { sprites->Store(w, nullptr); });
    const string owned = "{entity \"print\"\n{owner " + std::to_string(int(owner.Id())) +
                         "}\n{position 4 5 6}\n{angle 0.5}\n{fogable}\n{invisible}\n}\n";
    const string plain = "{entity \"scorch\"\n{position 7 8 9}\n}\n";
    EXPECT_EQ(Lines(text), owned + plain + plain + plain);
}

TEST_F(StaticSpritesTest, HideClearsTheShownSpritesTheBoundMeets)
{
    for (float x : {0.f, 1.f, 5.f})
        sprites->Add("print", At(x, 0, 0), nullptr, false, true);
    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    sphere.center = Vec3(0.5f, 0, 0);
    sphere.radius = 1.f;
    xScene::HideStaticSprites(&sphere);
    const bool shown[] = {false, false, true};
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ((sprites->Instances()[slot].flags & eStaticSprites::F_Visible) != 0, shown[slot]) << slot;
    // A flat bound meets the sprites above the ground it covers.
    xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle;
    circle.center = Vec2(5, 0);
    circle.radius = 0.5f;
    xScene::HideStaticSprites(&circle);
    EXPECT_FALSE(sprites->Instances()[2].flags & eStaticSprites::F_Visible);
    // Hidden sprites still count and still age.
    sprites->Quant();
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 3/0/0");
}

TEST(StaticSpritesHideTest, NothingWithoutSpritesOrBound)
{
    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    sphere.center = Vec3(0, 0, 0);
    sphere.radius = 1.f;
    xScene::HideStaticSprites(&sphere);  // outside a scene
    xScene::eExtenders extenders;
    xScene::SetCurrent(&extenders, nullptr);
    xScene::HideStaticSprites(&sphere);
    xScene::HideStaticSprites(nullptr);
    EXPECT_EQ(eStaticSprites::SE_Find(), nullptr);
    xScene::SetCurrent(nullptr, nullptr);
}

}  // namespace
