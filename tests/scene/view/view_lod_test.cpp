// Level classes read from "/set/lod_classes.set", the entity property that
// names one, and the level an entity is drawn at for the camera's distance
// and the model quality.
#include <gtest/gtest.h>

#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/view/view_lod.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/temp_folder.h"

namespace {

using xView::xLod::eClasses;
using xView::xLod::eInfo;

// The classes file of a test, mounted while it lives.
class LodClassesTest : public ::testing::Test {
protected:
    explicit LodClassesTest(const char* text =
                                "{trees {distance 50 {nogetshadow}} {distance 120 {off}} {colour 3}}\n"
                                "{rocks {distance 10 {nofog nocastshadow unknown}}}\n")
    {
        GlobalDestroy("app");
        xIo::xRepository::Clear();
        if (text == nullptr)
            return;
        WriteFileBytes(folder / "lod_classes.set", text);
        xIo::xRepository::Mount(xIo::eFileName(folder / "lod_classes.set"), "/set/lod_classes.set", 0);
    }
    ~LodClassesTest() override
    {
        xView::xLod::modelQuality = 0;
        GlobalDestroy("app");
        xIo::xRepository::Clear();
    }
    static bool Quality(const std::string& name)
    {
        eOptions options;
        xRix::eValue value;
        xRix::Pack(string(name), &value);
        return xRix::xService::Set(&options, "video/model_quality", value, &typeid(string));
    }

    TempFolder folder;
};

// Each level starts with the flags of the one before; the low byte is its
// number; other items and keywords are passed over.
TEST_F(LodClassesTest, LevelsCarryTheirFlagsOnAndNumberThemselves)
{
    const auto& classes = eClasses::Get().Classes();
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].name, "trees");
    ASSERT_EQ(classes[0].levels.size(), 2u);
    EXPECT_EQ(classes[0].levels[0].flags, 0x401u);
    EXPECT_EQ(classes[0].levels[0].distance, 50.0f);
    EXPECT_EQ(classes[0].levels[1].flags, 0x502u);
    EXPECT_EQ(classes[0].levels[1].distance, 120.0f);
    ASSERT_EQ(classes[1].levels.size(), 1u);
    EXPECT_EQ(classes[1].levels[0].flags, 0xA01u);
    EXPECT_EQ(eClasses::Get().Find("Trees"), nullptr);  // names are exact
}

// Out-of-order distances and an empty class are reported and kept.
class BadLodClassesTest : public LodClassesTest {
protected:
    BadLodClassesTest()
        : LodClassesTest("{back {distance 50} {distance 50} {distance 20 {off}}} {empty} {zero {distance 0}}")
    {
    }
};

TEST_F(BadLodClassesTest, AreReportedAndKept)
{
    xTest::eConsoleCapture capture;
    const auto& classes = eClasses::Get().Classes();
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0].levels.size(), 3u);
    EXPECT_EQ(classes[0].levels[2].flags, 0x103u);
    EXPECT_TRUE(classes[1].levels.empty());
    EXPECT_EQ(classes[2].levels.size(), 1u);
    const std::string text = capture.Text();
    size_t reports = 0;
    for (size_t at = text.find("Distance should be farther than previous one"); at != std::string::npos;
         at = text.find("Distance should be farther than previous one", at + 1))
        ++reports;
    EXPECT_EQ(reports, 3u) << text;  // 50 after 50, 20 after 50, 0 after the start
    EXPECT_NE(text.find("Empty LOD class 'empty'"), std::string::npos) << text;
}

// The property names a class; an unknown name gives none, and an instance
// takes its prototype's. The level follows the distance from the camera and
// the model quality.
TEST_F(LodClassesTest, AnEntitysClassChoosesItsLevel)
{
    xEntity::eEntity entity;
    EXPECT_EQ(xView::xLod::Get(&entity), nullptr);
    EXPECT_EQ(xView::xLod::GetInfo(&entity), nullptr);
    xView::xLod::eLodClass unknown;
    xTest::eTextReader nobody("\"bushes\"");
    unknown.Load(nobody.reader);
    EXPECT_EQ(unknown.control, nullptr);
    xView::xLod::eLodClass trees;
    xTest::eTextReader named("\"trees\"");
    trees.Load(named.reader);
    const xView::xLod::eControl* levels = &eClasses::Get().Find("trees")->levels;
    EXPECT_EQ(trees.control, levels);
    xView::xLod::eLodClass instance;
    instance.MakeInstance(&trees, 1);
    EXPECT_EQ(instance.control, levels);

    xView::xLod::Set(&entity, levels);
    EXPECT_EQ(xView::xLod::Get(&entity), levels);
    xRender::cameraPerspective->SetView(Vec3(0, 0, 0), Vec3(1, 0, 0), 0, false);
    const struct {
        const char* quality;
        float x;
        const eInfo* level;
    } cases[] = {{"high", 30, &xView::xLod::level0}, {"high", 60, &(*levels)[0]}, {"low", 30, &(*levels)[0]},
                 {"low", 60, &(*levels)[1]},         {"high", 500, &(*levels)[1]}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Quality(c.quality));
        const Vec3 at(c.x, 0, 0);
        entity.SetPlacement(&at, nullptr);
        EXPECT_EQ(xView::xLod::GetInfo(&entity), c.level) << c.quality << " " << c.x;
    }
}

// Without a classes file every name gives none: full detail.
class NoLodClassesTest : public LodClassesTest {
protected:
    NoLodClassesTest() : LodClassesTest(nullptr) {}
};

TEST_F(NoLodClassesTest, EveryNameGivesNone)
{
    EXPECT_TRUE(eClasses::Get().Classes().empty());
    xView::xLod::eLodClass property;
    xTest::eTextReader named("\"trees\"");
    property.Load(named.reader);
    EXPECT_EQ(property.control, nullptr);
}

}  // namespace
