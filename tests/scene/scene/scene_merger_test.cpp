#include "scene/scene/scene_merger.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene_fixture.h"
#include "support/sdl_text.h"

namespace {

using xScene::eMerger;

// A scene's extenders, made current for one test.
class MergerTest : public testing::Test {
protected:
    xTest::eSceneFixture scene;
    xScene::eExtenders& extenders = scene.extenders;
};

TEST_F(MergerTest, IsCreatedByItsNameWithNoGroups)
{
    xScene::eExtender* made = xScene::eExtender::E_Create("merger");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<eMerger*>(made), nullptr);
    EXPECT_STREQ(made->E_Name(), "merger");
    made->E_Destroy();
    // Not made with the scene: only on request.
    EXPECT_FALSE(eMerger::static_info.autoCreate);
    EXPECT_EQ(eMerger::SE_Find(), nullptr);
    eMerger* merger = eMerger::Get();
    ASSERT_NE(merger, nullptr);
    EXPECT_EQ(eMerger::SE_Find(), merger);
    EXPECT_TRUE(merger->Groups().empty());
}

TEST(MergerOutsideASceneTest, ThereIsNone)
{
    EXPECT_EQ(eMerger::Get(), nullptr);
}

TEST_F(MergerTest, NoPlaceStoresIt)
{
    const int places[] = {1, 2, 4, 0x10001, 0x10002, 0x10004};
    std::vector<std::string> without;
    for (int place : places)
        without.push_back(xTest::Written([&](auto& w) { extenders.Store(w, place); }));
    ASSERT_NE(eMerger::Get(), nullptr);
    EXPECT_EQ(eMerger::Get()->StorePlace(), xScene::ESP_None);
    for (size_t i = 0; i < std::size(places); ++i) {
        const std::string with = xTest::Written([&](auto& w) { extenders.Store(w, places[i]); });
        EXPECT_EQ(with, without[i]) << places[i];
        EXPECT_EQ(with.find("merger"), std::string::npos) << places[i];
    }
    // Asked directly it writes nothing either.
    EXPECT_EQ(xTest::Written([&](auto& w) { eMerger::Get()->StoreTo(w, xScene::ESP_Map); }), "");
}

TEST_F(MergerTest, ABlockNamingItIsPassedOver)
{
    // Whatever the block holds, nothing of it is read and the walk goes on
    // after it.
    xTest::eTextReader in("{\"merger\" {\"group\" 1 2 3} \"x\" 4} {\"MERGER\"} 9");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(in.reader.Check(xIo::xSdl::lexBlockStart));
        string name;
        in.reader >> name;
        extenders.Load(in.reader, name, xScene::ESP_Mission);
        EXPECT_TRUE(in.reader.Check(xIo::xSdl::lexBlockEnd)) << name;
    }
    int after = 0;
    in.reader >> after;
    EXPECT_EQ(after, 9);
    ASSERT_NE(eMerger::SE_Find(), nullptr);
    EXPECT_TRUE(eMerger::SE_Find()->Groups().empty());
}

}  // namespace
