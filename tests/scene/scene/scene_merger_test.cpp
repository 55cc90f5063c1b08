/*
 * Checks eMerger, a scene extender that groups entity ids under part names and removes a whole
 * part on request. AddToPart fills the groups, and RemovePart deletes the entities of a group
 * together with the triggers whose names start with the part name and a slash. The first fixture
 * works on the extenders alone. The second creates a real scene, because entities need registering
 * there and a removed one goes only when the scene quants.
 */
#include "scene/scene/scene_merger.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "scene/entity/entity.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene.h"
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
    // Creation by name gives a loose object that the scene does not hold, so the test destroys it
    // itself and SE_Find below still returns null.
    xScene::eExtender* made = xScene::eExtender::E_Create("merger");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<eMerger*>(made), nullptr);
    EXPECT_STREQ(made->E_Name(), "merger");
    made->E_Destroy();
    // Not made with the scene: only on request.
    EXPECT_FALSE(eMerger::static_info.autoCreate);
    // SE_Find only looks while Get makes the extender on first request, so this check has to come
    // before Get.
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
    // This first Get adds the merger between the two rounds of storing, so the texts in without
    // are the baseline for a scene that has none.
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
    // Reading 9 here shows that both blocks were consumed exactly up to their closing brackets,
    // the nested one and the upper-case one included.
    in.reader >> after;
    EXPECT_EQ(after, 9);
    ASSERT_NE(eMerger::SE_Find(), nullptr);
    EXPECT_TRUE(eMerger::SE_Find()->Groups().empty());
}

// A removed part takes its entities and the helpers named under it.
class MergerPartsTest : public testing::Test {
protected:
    MergerPartsTest() { scene.Create(); }
    ~MergerPartsTest() override { scene.Destroy(); }

    uint16_t Spawned()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        // Registration comes before Spawn, and the scene then knows the entity under the id
        // returned here.
        scene.RegisterEntity(entity, true);
        entity->Spawn();
        return entity->Id();
    }
    bool Exists(uint16_t id) const { return scene.FindEntity(xEntity::eEntityId(id)) != nullptr; }
    std::vector<string> Triggers()
    {
        std::vector<string> names;
        for (int i = 0; i < xHelper::eTriggers::Get()->Size(); ++i)
            names.push_back(xHelper::eTriggers::Get()->Trigger(i)->Id().Name());
        return names;
    }

    xScene::eScene scene;
};

TEST_F(MergerPartsTest, RemovingAPartDeletesItsEntitiesAndItsTriggers)
{
    eMerger& merger = *eMerger::Get();
    const uint16_t a = Spawned(), b = Spawned(), other = Spawned();
    merger.AddToPart("north", a);
    merger.AddToPart("north", b);
    merger.AddToPart("south", other);
    // The third name starts with the letters of "north" but has no slash after them, so it must
    // survive the removal.
    for (const char* name : {"north/gate", "south/gate", "northern"})
        xHelper::eTriggers::Get()->Item_Create(name);

    EXPECT_FALSE(merger.RemovePart("west"));
    EXPECT_EQ(Triggers().size(), 3u);
    ASSERT_TRUE(merger.RemovePart("north"));
    // Removal only marks the entities as deleted; the purge at the end of the quant makes their
    // ids unfindable.
    scene.Quant();
    EXPECT_FALSE(Exists(a));
    EXPECT_FALSE(Exists(b));
    EXPECT_TRUE(Exists(other));
    EXPECT_EQ(Triggers(), (std::vector<string>{"south/gate", "northern"}));
    EXPECT_EQ(merger.Groups().count("north"), 0u);
    EXPECT_EQ(merger.Groups().count("south"), 1u);
}

TEST_F(MergerPartsTest, APartNamedWithASlashTakesOnlyItsOwnHelpers)
{
    eMerger& merger = *eMerger::Get();
    const uint16_t inner = Spawned(), outer = Spawned();
    merger.AddToPart("north/keep", inner);
    merger.AddToPart("north", outer);
    // After "north/keep" the first name goes on with a slash and the last with "er", so only the
    // first belongs to the part.
    for (const char* name : {"north/keep/gate", "north/gate", "north/keeper"})
        xHelper::eTriggers::Get()->Item_Create(name);

    ASSERT_TRUE(merger.RemovePart("north/keep"));
    scene.Quant();
    EXPECT_FALSE(Exists(inner));
    EXPECT_TRUE(Exists(outer));
    EXPECT_EQ(Triggers(), (std::vector<string>{"north/gate", "north/keeper"}));
}

}  // namespace
