// The scene's paint over a map with land and water (water at 1.5): the
// shadow casters painted into the shadow map as well and their boxes handed
// to it, and what the water reflection sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "render/context/paint_targets.h"
#include "render/light/shadow.h"
#include "render/effect/water.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene_paint_support.h"
#include "tests/scene/land/land_support.h"

namespace {

using eDrawn = std::vector<std::pair<int, uint32_t>>;
using xTest::ePainted;

// The map brings its own scene, so the stage cannot be a plain member as in a scene made by hand:
// it is built once the map is loaded and the land is known to be there.
class PaintLand : public xTest::eLandMap {
protected:
    void SetUp() override
    {
        Load();
        ASSERT_NE(xScene::xLand::Entity(), nullptr);
        ASSERT_NE(xScene::xLand::Entity()->Skeleton(), nullptr);
        stage = std::make_unique<xTest::ePaintStage>();
    }
    void TearDown() override
    {
        // The scene closes while the stage still stands, because the recorded views keep a pointer
        // into the stage's list. Resetting the stage then puts the render globals back.
        xScene::Close();
        stage.reset();
    }

    static void Paint() { xScene::eScene::the->Paint(); }
    static const eSkeleton* Land() { return xScene::xLand::Entity()->Skeleton(); }
    // Exact comparison is meant: the boxes are expected to be handed on as they are, not computed
    // again.
    static bool SameBox(const xGeometry::eBox3& a, const xGeometry::eBox3& b)
    {
        return a.min == b.min && a.max == b.max;
    }

    std::unique_ptr<xTest::ePaintStage> stage;
};

// 5 is the main view's 4 with the shadow map's 1. The caster is found by both searches, yet its
// journal holds a single e:1, so one paint serves both targets.
TEST_F(PaintLand, ACasterInViewIsPaintedOnceIntoTheViewAndTheShadowMap)
{
    xRender::xShadow::type = 1;
    // Starts as true so that the false expected below can only come from Paint.
    xRender::xShadow::xSingle::hasTSMReceivers = true;
    ePainted* caster = stage->Spawn(1, Vec3(5, 5, 3), xTest::PK_CASTER);
    stage->Spawn(2, Vec3(6, 5, 3));
    ASSERT_TRUE(caster->entity->Skeleton()->ShadowVolumeValid());
    Paint();
    EXPECT_EQ(stage->Drawn(), (eDrawn{{1, 5}, {2, 4}}));
    EXPECT_EQ(caster->journal, (xTest::eLog{"e:6", "e:1"}));
    // The casters' boxes, the land's last; the ground gives no receivers.
    const auto& volumes = xRender::xShadow::xSingle::castingVolumes;
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_TRUE(SameBox(volumes[0], caster->entity->Skeleton()->ShadowCastingVolume()));
    EXPECT_TRUE(SameBox(volumes[1], Land()->ShadowCastingVolume()));
    EXPECT_FALSE(xRender::xShadow::xSingle::hasTSMReceivers);
    EXPECT_EQ(xRender::paintTargets, 0u);
}

TEST_F(PaintLand, EntitiesSharingARenderIdAreStillPaintedOnceEach)
{
    xRender::xShadow::type = 1;
    ePainted* a = stage->Spawn(1, Vec3(5, 5, 3), xTest::PK_CASTER);
    ePainted* b = stage->Spawn(2, Vec3(6, 5, 3), xTest::PK_CASTER);
    // With equal ids, the id cannot tell whether a caster found for the view and again for the
    // shadow map is the same entity.
    a->entity->Skeleton()->RenderId(0);
    b->entity->Skeleton()->RenderId(0);
    Paint();
    eDrawn drawn = stage->Drawn();
    // Equal render ids leave the order between the two open, so only the contents are compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (eDrawn{{1, 5}, {2, 5}}));
}

// The list is filled with one foreign box before each case. A size of 1 means it was left alone, 2
// that it was rebuilt from the caster and the land, and 0 that it was emptied and not filled.
TEST_F(PaintLand, TheShadowTypeDecidesWhetherCastersAreSoughtAndTheirBoxesKept)
{
    const xGeometry::eBox3 earlier{Vec3(1, 2, 3), Vec3(4, 5, 6)};
    const struct {
        int type;
        uint32_t targets;
        size_t volumes;  // left in castingVolumes
    } cases[] = {
        {0, 4, 1},  // no shadow: nothing sought, the list as it was
        {1, 5, 2},
        {2, 5, 0},  // casters found, no boxes collected
        {3, 5, 0},
    };
    stage->Spawn(1, Vec3(5, 5, 3), xTest::PK_CASTER);
    for (const auto& c : cases) {
        xRender::xShadow::type = c.type;
        xRender::xShadow::xSingle::castingVolumes.assign(1, earlier);
        stage->Clear();
        Paint();
        EXPECT_EQ(stage->Drawn(), (eDrawn{{1, c.targets}})) << c.type;
        EXPECT_EQ(xRender::xShadow::xSingle::castingVolumes.size(), c.volumes) << c.type;
    }
}

// 0xC is the main view's 4 with the reflection's 8. The third entity reaches from -1.5 up to -0.5,
// wholly below the water at 1.5, so the view alone gets it.
TEST_F(PaintLand, AWaterSurfaceInViewLetsTheReflectionSeeWhatIsAboveTheWater)
{
    xRender::xShadow::type = 0;
    xRender::xWater::reflection_type = 2;
    stage->Spawn(1, Vec3(6, 5, 3));
    stage->Spawn(2, Vec3(1, 5, 1.5f), xTest::PK_WATER);
    ePainted* under = stage->Spawn(3, Vec3(6, 3, -1), xTest::PK_PLAIN, 0.5f);
    Paint();
    EXPECT_EQ(stage->Drawn(), (eDrawn{{1, 0xC}, {2, 0xC}, {3, 4}}));
    EXPECT_EQ(under->journal, (xTest::eLog{"e:6", "e:1"}));
    EXPECT_TRUE(xRender::xWater::thereAreReflectors);

    // The mirror at the water's height, the camera mirrored in it.
    EXPECT_TRUE(xRender::xWater::reflectionPlane.normal == Vec3::K);
    // Points on the plane satisfy z + offset = 0, hence -1.5 for water at 1.5.
    EXPECT_FLOAT_EQ(xRender::xWater::reflectionPlane.offset, -1.5f);
    const xRender::eCamera& mirror = *xRender::xWater::reflectionCamera;
    const Vec3& eye = xRender::cameraPerspective->Origin();
    // Mirroring in z = 1.5 turns a height z into 2 x 1.5 - z: an eye at 40 would go to -37, with x
    // and y unchanged.
    EXPECT_TRUE(mirror.Origin().IsEqual(Vec3(eye.x, eye.y, 3.0f - eye.z), 1e-3f));
    EXPECT_FLOAT_EQ(mirror.NearZ(), 0.5f);
    EXPECT_FLOAT_EQ(mirror.FarZ(), xRender::haze.End());
}

TEST_F(PaintLand, WithoutWaterInViewNothingIsReflected)
{
    xRender::xShadow::type = 0;
    stage->Spawn(1, Vec3(6, 5, 3));
    stage->Spawn(2, Vec3(5000, 5, 1.5f), xTest::PK_WATER);  // out of view
    // Another reflection type leaves the reflection's state alone.
    xRender::xWater::reflection_type = 0;
    // Set to true by hand: with type 0 it must survive the frame, and with type 2 the search that
    // finds no surface in view must clear it.
    xRender::xWater::thereAreReflectors = true;
    Paint();
    EXPECT_EQ(stage->Drawn(), (eDrawn{{1, 4}}));
    EXPECT_TRUE(xRender::xWater::thereAreReflectors);

    xRender::xWater::reflection_type = 2;
    stage->Clear();
    Paint();
    EXPECT_EQ(stage->Drawn(), (eDrawn{{1, 4}}));
    EXPECT_FALSE(xRender::xWater::thereAreReflectors);
}

}  // namespace
