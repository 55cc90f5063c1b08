// What serves every skeleton of a scene: render ids counted per scene, the
// device's loss and reset reaching every view, and the shadow volume cast
// from the top of the casters onto the land.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/event.h"
#include "base/global_module.h"
#include "render/light/light.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"
#include "tests/scene/entity/entity_support.h"
#include "tests/scene/entity/probe.h"
#include "tests/scene/land/land_support.h"
#include "tests/support/heightmap_bytes.h"
#include "tests/support/sdl_text.h"

namespace {

// Counts the device's loss and reset it hears.
class eDeviceView : public eView {
public:
    void DeviceResetBefore() override { ++lost; }
    void DeviceResetAfter() override { ++reset; }
    int lost = 0;
    int reset = 0;
};

xTest::eTestEntity* Live()
{
    static const xEntity::eEntity* const prototype = new xEntity::eEntity;
    auto* entity = new xTest::eTestEntity;
    entity->MakeInstance(prototype, 0);
    return entity;
}

TEST(SkeletonBase, EveryNewSceneCountsRenderIdsFromZeroAndTellsEveryViewOfTheDevice)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        xScene::eScene scene;
        scene.Create();
        std::vector<eDeviceView*> views;
        for (int i = 0; i < 3; ++i) {
            xTest::eTestEntity* entity = Live();
            entity->CreateSkeleton();
            eSkeleton* skeleton = entity->Skeleton();
            EXPECT_EQ(skeleton->RenderId(), eSkeleton::eRenderId(i));
            // A view on the skeleton and one on a bone below it.
            auto* arm = new xBone::eBone;
            arm->LinkTo(skeleton);
            for (xBone::eBone* bone : {static_cast<xBone::eBone*>(skeleton), arm}) {
                views.push_back(new eDeviceView);
                bone->AddView(views.back());
            }
            scene.RegisterEntity(entity, true);
        }
        scene.RegisterEntity(Live(), true);  // no skeleton
        eEvent(xEntity::EVENT_DEVICE_LOST).Send();
        eEvent(xEntity::EVENT_DEVICE_LOST).Send();
        eEvent(xEntity::EVENT_DEVICE_RESET).Send();
        for (const eDeviceView* view : views) {
            EXPECT_EQ(view->lost, 2);
            EXPECT_EQ(view->reset, 1);
        }
        scene.Destroy();
    }
    // The device reset made the environment's presets (of the group "mod").
    GlobalDestroy("mod");
}

TEST(SkeletonBase, OutsideASceneTheStandByCountsOn)
{
    ASSERT_EQ(xScene::eScene::the, nullptr);
    xScene::eExtender* standBy = xEntity::eSkeletonBase::Get();
    ASSERT_NE(standBy, nullptr);
    EXPECT_EQ(standBy, xEntity::eSkeletonBase::Get());
    eSkeleton a;
    eSkeleton b;
    EXPECT_EQ(b.RenderId(), a.RenderId() + 1);
    eEvent(xEntity::EVENT_DEVICE_LOST).Send();  // no scene: nobody to tell
}

// A loaded map over flat land at height 0.5, 10 x 10 units from the
// origin, and a sun to be aimed.
class ShadowVolume : public xTest::eLandMap {
protected:
    ShadowVolume() : sun_(xRender::xLight::Direction())
    {
        File("Map/Map1/.heightmap",
             xTest::HeightmapBytes(
                 21, 21, 0.0f, [](int, int) { return 0.5f; }, [](int, int) { return std::make_pair(1, 1); }));
        Load();
        owner.Instance(0x10);
        owner.ConstrainMode(xEntity::eEntity::eCM_None);
        owner.InitPlacement(Vec3(4, 5, 0.5f), Vec3(1, 0, 0),
                            xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_Direction);
    }
    ~ShadowVolume() override { xRender::xLight::Direction(sun_); }

    Vec3 sun_;
    xTest::eOpenEntity owner;
};

void ExpectNear(const Vec3& got, const Vec3& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(ShadowVolume, GrowsToWhereTheSunsRaysFromTheTopCornersMeetTheLand)
{
    // Casters from (3.5, 4.5, 0.5) to (4.5, 5.5, 2.5): their top is 2 above
    // the land.
    const struct {
        const char* name;
        Vec3 sun;
        Vec3 min, max;
    } cases[] = {
        // Down 2 while going 1 along x and -1 along y.
        {"slanted", Vec3(1, -1, -2), Vec3(3.5f, 3.5f, 0.5f), Vec3(5.5f, 5.5f, 2.5f)},
        // 45 degrees along -x: 2 back.
        {"low", Vec3(-1, 0, -1), Vec3(1.5f, 4.5f, 0.5f), Vec3(4.5f, 5.5f, 2.5f)},
        // Straight down: the casters' own box.
        {"overhead", Vec3(0, 0, -1), Vec3(3.5f, 4.5f, 0.5f), Vec3(4.5f, 5.5f, 2.5f)},
        // Up: the rays never meet the land.
        {"below the horizon", Vec3(0, 0, 1), Vec3(3.5f, 4.5f, 0.5f), Vec3(4.5f, 5.5f, 2.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xRender::xLight::Direction(c.sun);
        eSkeleton skeleton;
        xTest::eTextReader in("{viewvolume {center 0 0 1} {extent 0.5 0.5 1}}");
        skeleton.Load(in.reader);
        skeleton.Owner(&owner);
        skeleton.ViewVolumeRebuild();
        ASSERT_TRUE(skeleton.ShadowVolumeValid());
        ExpectNear(skeleton.ShadowCastingVolume().min, Vec3(3.5f, 4.5f, 0.5f));
        ExpectNear(skeleton.ShadowCastingVolume().max, Vec3(4.5f, 5.5f, 2.5f));
        ExpectNear(skeleton.ShadowVolume().min, c.min);
        ExpectNear(skeleton.ShadowVolume().max, c.max);
    }
}

}  // namespace
