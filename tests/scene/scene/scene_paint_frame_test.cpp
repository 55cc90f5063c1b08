// The scene's paint on the recording device, in a scene without land: what
// was painted, in which order, into which targets and under which
// overrides, and what every entity's paint puts back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/set.h"
#include "base/string.h"
#include "render/context/operation_id.h"
#include "render/context/paint_targets.h"
#include "render/light/shadow.h"
#include "render/effect/water.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_opacity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_paint.h"
#include "scene_paint_support.h"

namespace {

using eDrawn = std::vector<std::pair<int, uint32_t>>;
using xTest::ePainted;

// A created scene with the stage set.
class PaintFrame : public testing::Test {
protected:
    // Creating the scene before a test body runs gives Spawn a current scene to register its
    // entities with.
    PaintFrame() { scene.Create(); }
    ~PaintFrame() override { scene.Destroy(); }

    void Paint() { scene.Paint(); }

    // Declared before the scene, so the stage is built first and destroyed last; its device and
    // camera still stand while the destructor destroys the scene.
    xTest::ePaintStage stage;
    xScene::eScene scene;
};

using eHook = xTest::ePaintHook;

// A fog that hides one entity and draws another fogged.
class eTestFog : public xScene::xFog::eFog {
public:
    // Both answers go by address. A pointer left null matches no entity, so a fog with neither set
    // fogs nothing and hides nothing.
    bool UsingFog(const xEntity::eEntity* entity) const override { return entity == fogged; }
    bool Visible(const xEntity::eEntity* entity) const override { return entity != hidden; }
    const xEntity::eEntity* fogged = nullptr;
    const xEntity::eEntity* hidden = nullptr;
};

// A default-constructed render info serves as the reference for "no override in force"; the two
// are compared member by member.
bool IsOutsideValue(const xView::eRenderInfo& info)
{
    const xView::eRenderInfo outside;
    return info.layer == outside.layer && info.color == outside.color && info.mark == outside.mark &&
           info.flags == outside.flags;
}

// Checks the globals that a paint sets for the entity at hand. It holds after a normal frame as
// well as after one ended by an exception.
void ExpectNothingLeftSet()
{
    EXPECT_EQ(xRender::paintTargets, 0u);
    EXPECT_TRUE(IsOutsideValue(xView::ri_override));
    EXPECT_EQ(xView::currentLOD, nullptr);
    EXPECT_EQ(xRender::xLight::effectives, nullptr);
}

// Spawned as 3, 1, 2 but drawn as 1, 2, 3, because Spawn makes the tag the render id. In each
// expected pair the first number is the tag and the second the target bits in force at the draw, 4
// being the main view alone.
TEST_F(PaintFrame, EachEntityInViewIsPaintedOnceInRenderOrder)
{
    stage.Spawn(3, Vec3(0, 0, 1));
    stage.Spawn(1, Vec3(5, 0, 1));
    stage.Spawn(2, Vec3(-5, 0, 1));
    ePainted* away = stage.Spawn(4, Vec3(5000, 0, 0));  // outside the frustum
    ePainted* invisible = stage.Spawn(5, Vec3(0, 5, 1));
    invisible->entity->Visible(false);
    Paint();
    EXPECT_EQ(stage.Drawn(), (eDrawn{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(eSkeleton::rendered, 3u);
    // The device hears of each change only.
    EXPECT_EQ(stage.TargetChanges(), (std::vector<uint32_t>{4, 0}));
    // An empty journal is stronger than not being drawn: the entity was not even sent the
    // visibility notification that entities in view get before their paint.
    EXPECT_TRUE(away->journal.empty());
    EXPECT_TRUE(invisible->journal.empty());
    ExpectNothingLeftSet();

    // The next frame finds the same; the counters start again.
    stage.Clear();
    Paint();
    EXPECT_EQ(stage.Drawn(), (eDrawn{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(eSkeleton::rendered, 3u);
}

// A scene extender that notes when it prepares and paints, and the targets
// in force then.
class ePainter : public xScene::eExtender {
public:
    // Defined below painterInfo, which it returns; the factory in painterInfo in turn needs this
    // class to be complete.
    const eStaticInfo& E_StaticInfo() const override;
    void PaintPrepare() override { log.push_back("prepare " + std::to_string(xRender::paintTargets)); }
    void Paint() override { log.push_back("paint " + std::to_string(xRender::paintTargets)); }
    strings log;
};
const xScene::eExtender::eStaticInfo painterInfo("t.painter", []() -> xScene::eExtender* { return new ePainter; });
const xScene::eExtender::eStaticInfo& ePainter::E_StaticInfo() const { return painterInfo; }

// The extender and the hook write into one log, so the order between them can be read from it. The
// number after each word is the target bits, and 0 shows that no target is set while an extender
// runs.
TEST_F(PaintFrame, TheExtendersPrepareBeforeAndPaintAfterTheEntities)
{
    auto* painter = static_cast<ePainter*>(xScene::eExtender::SE_Get(painterInfo));
    ASSERT_NE(painter, nullptr);
    stage.Spawn(1, Vec3(0, 0, 1));
    eHook hook([&](xEntity::eEntity*) { painter->log.push_back("entity"); });
    Paint();
    EXPECT_EQ(painter->log, (strings{"prepare 0", "entity", "paint 0"}));
}

// Shadow type 1 and reflection type 2 are the values that start both searches over a map with
// land. The state they would rewrite is filled beforehand with values that can be recognised, so
// that any write by Paint shows.
TEST_F(PaintFrame, WithoutLandNeitherTheReflectionNorTheShadowSearchRuns)
{
    xRender::xShadow::type = 1;
    xRender::xWater::reflection_type = 2;
    xRender::xWater::thereAreReflectors = true;
    // A box that belongs to no entity here: a list that was cleared or collected anew would differ
    // in its size or its corner.
    const xGeometry::eBox3 earlier{Vec3(1, 2, 3), Vec3(4, 5, 6)};
    xRender::xShadow::xSingle::castingVolumes.assign(1, earlier);
    xRender::xShadow::xSingle::hasTSMReceivers = true;
    stage.Spawn(1, Vec3(0, 0, 1), xTest::PK_CASTER);
    stage.Spawn(2, Vec3(5, 0, 1), xTest::PK_WATER);
    Paint();
    // Main-view entries only: a caster is not painted into the shadow map,
    // nothing into the reflection, and their state stays as it was.
    EXPECT_EQ(stage.Drawn(), (eDrawn{{1, 4}, {2, 4}}));
    ASSERT_EQ(xRender::xShadow::xSingle::castingVolumes.size(), 1u);
    EXPECT_TRUE(xRender::xShadow::xSingle::castingVolumes[0].min == earlier.min);
    EXPECT_TRUE(xRender::xShadow::xSingle::hasTSMReceivers);
    EXPECT_TRUE(xRender::xWater::thereAreReflectors);
}

TEST_F(PaintFrame, AFoggedEntityIsPaintedIntoTheFogTargetAndAHiddenOneNotAtAll)
{
    ePainted* plain = stage.Spawn(1, Vec3(0, 0, 1));
    ePainted* fogged = stage.Spawn(2, Vec3(5, 0, 1));
    ePainted* hidden = stage.Spawn(3, Vec3(-5, 0, 1));
    // The fog starts switched off, which the first frame relies on: there the fogged entity is
    // still drawn with plain 4.
    auto* fog = xScene::xFog::eFog::E_SafeCreateObject([] { return new eTestFog; });
    fog->fogged = fogged->entity;
    fog->hidden = hidden->entity;
    scene.Extenders().E_Add(fog);

    // Drawn fogged only while the fog is on; hidden from the user always.
    Paint();
    EXPECT_EQ(stage.Drawn(), (eDrawn{{1, 4}, {2, 4}}));
    stage.Clear();
    fog->Enabled(true);
    Paint();
    // 0x44 is the main view's 4 with 0x40 added for the fog.
    EXPECT_EQ(stage.Drawn(), (eDrawn{{1, 4}, {2, 0x44}}));
    EXPECT_EQ(stage.TargetChanges(), (std::vector<uint32_t>{4, 0x44, 0}));
    // Clear emptied the journals before the second frame, so these two checks speak of that frame
    // alone.
    EXPECT_TRUE(hidden->journal.empty());
    EXPECT_EQ(plain->journal, (xTest::eLog{"e:6", "e:1"}));
}

TEST_F(PaintFrame, OpacityDecidesWhetherAndInWhichLayerAnEntityIsDrawn)
{
    const struct {
        float opacity;
        bool painted;
        uint8_t alpha;
        bool alphaLayer;
    } cases[] = {
        {0.0f, false, 0, false},      // neither told NC_Paint nor rendered
        {0.000009f, false, 0, false},  // below 1e-5 counts as none
        {0.002f, false, 0, false},     // drawn but with alpha 0: not painted
        {0.25f, true, 63, true},  // truncated
        {0.5f, true, 127, true},
        {0.999f, true, 254, true},
        {1.0f, true, 255, false},  // the layer the views choose
    };
    int tag = 1;
    for (const auto& c : cases) {
        // Each case gets an entity of its own, so no opacity carries over from the case before.
        ePainted* painted = stage.Spawn(tag, Vec3(0, 0, 1));
        // The case of 1 sets nothing and so covers an entity that was never given an opacity.
        if (c.opacity != 1.0f)
            *xEntity::xOpacity::Get(this, painted->entity) = c.opacity;
        // Clearing after the spawn leaves in the journal only what Paint itself sends.
        stage.Clear();
        Paint();
        if (c.painted) {
            ASSERT_EQ(stage.Seen().size(), 1u) << c.opacity;
            const xView::eRenderInfo& info = stage.Seen()[0].info;
            EXPECT_EQ(info.color, eRGBAColor(255, 255, 255, c.alpha)) << c.opacity;
            EXPECT_EQ(info.layer == xRender::L_ALPHAZWRITE, c.alphaLayer) << c.opacity;
            EXPECT_EQ(info.layer == xRender::L_NONE, !c.alphaLayer) << c.opacity;
            EXPECT_EQ(info.mark, 0xFFFFFFFFu);
            EXPECT_EQ(painted->journal, (xTest::eLog{"e:6", "e:1"})) << c.opacity;
        } else {
            EXPECT_TRUE(stage.Seen().empty()) << c.opacity;
            // The visibility notification alone: the decision against painting falls after it and
            // before NC_Paint.
            EXPECT_EQ(painted->journal, xTest::eLog{"e:6"}) << c.opacity;
        }
        ExpectNothingLeftSet();
        // Hidden from here on; otherwise the next case would find this entity in Seen() as well
        // and fail its count of one.
        painted->entity->Visible(false);
        ++tag;
    }
}

TEST_F(PaintFrame, HooksChangeTheOverridesTheViewsSee)
{
    // The views report the level by address, so this object has to outlive the frame and is
    // compared by pointer below.
    const xView::xLod::eInfo chosen{xView::xLod::LF_OFF | 2, 10};
    ePainted* own = stage.Spawn(1, Vec3(0, 0, 1));
    ePainted* faded = stage.Spawn(2, Vec3(5, 0, 1));
    ePainted* dropped = stage.Spawn(3, Vec3(-5, 0, 1));
    *xEntity::xOpacity::Get(this, faded->entity) = 0.5f;
    // Notes the entities the first hook is called for, to show that each gets one call, the
    // dropped one included.
    std::vector<const xEntity::eEntity*> called;
    eHook first([&](xEntity::eEntity* entity) {
        called.push_back(entity);
        if (entity == own->entity) {
            xView::ri_override.layer = xRender::L_ENTITY;
            xView::ri_override.color.a = 100;  // a layer of its own stays
            xView::ri_override.mark = 7;
            xView::ri_override.flags |= xView::RI_HIGHLIGHT;
            xView::currentLOD = &chosen;  // a hook's level is not asked again
        }
        // An alpha of 0 set by a hook counts like an opacity of 0, since alpha is tested only
        // after the hooks have run.
        if (entity == dropped->entity)
            xView::ri_override.color.a = 0;
    });
    eHook second([&](xEntity::eEntity* entity) {
        // The second hook sees what the first one set; the alpha layer is
        // chosen only after the hooks.
        if (entity == own->entity) {
            EXPECT_EQ(xView::ri_override.mark, 7u);
        } else if (entity == faded->entity) {
            EXPECT_EQ(xView::ri_override.layer, xRender::L_NONE);
        }
    });
    Paint();
    // The dropped entity is in the list too: it reached the hooks, and only then was left out.
    EXPECT_EQ(called, (std::vector<const xEntity::eEntity*>{own->entity, faded->entity, dropped->entity}));
    ASSERT_EQ(stage.Seen().size(), 2u);
    const xTest::ePaintSeen& a = stage.Seen()[0];
    EXPECT_EQ(a.tag, 1);
    EXPECT_EQ(a.info.layer, xRender::L_ENTITY);
    // Alpha 100 would by itself choose the alpha layer, but L_ENTITY, set by the hook, was kept.
    EXPECT_EQ(a.info.color, eRGBAColor(255, 255, 255, 100));
    EXPECT_EQ(a.info.mark, 7u);
    EXPECT_EQ(a.info.flags & xView::RI_HIGHLIGHT, xView::RI_HIGHLIGHT);
    EXPECT_EQ(a.lod, &chosen);
    const xTest::ePaintSeen& b = stage.Seen()[1];
    EXPECT_EQ(b.tag, 2);
    EXPECT_EQ(b.info.layer, xRender::L_ALPHAZWRITE);
    // The mark of 7 set for the first entity has not leaked into the next one: the overrides start
    // afresh for each.
    EXPECT_EQ(b.info.mark, 0xFFFFFFFFu);
    // Without a level class an entity is drawn at full detail.
    EXPECT_EQ(b.lod, nullptr);
    EXPECT_EQ(dropped->journal, xTest::eLog{"e:6"});
    ExpectNothingLeftSet();
}

// The hook changes an override and then throws from the middle of an entity's paint. The exception
// must reach the caller, and everything must be put back on the way out.
TEST_F(PaintFrame, APaintCutShortPutsEveryOverrideBack)
{
    stage.Spawn(1, Vec3(0, 0, 1));
    eHook hook([](xEntity::eEntity*) {
        xView::ri_override.layer = xRender::L_ENTITY;
        throw std::runtime_error("hook failed");
    });
    EXPECT_THROW(Paint(), std::runtime_error);
    ExpectNothingLeftSet();
}

// Local lights in the render library's list for one test.
class eLights {
public:
    // The far light goes first in the list, so the near one has index 1, and an index list of {1}
    // cannot be mistaken for a default of 0. Both reach 5 units, the root of 25.
    eLights()
    {
        near.desc.type = xRender::xLight::LT_POINT;
        near.desc.position = Vec3(0, 0, 3);
        near.radiusSquared = 25;
        far.desc.type = xRender::xLight::LT_POINT;
        far.desc.position = Vec3(300, 0, 3);
        far.radiusSquared = 25;
        xRender::xLight::visibles = {&far, &near};
    }
    // The list holds pointers to this object's members, so it must be emptied before they go.
    ~eLights() { xRender::xLight::visibles.clear(); }

    xRender::xLight::eLight near, far;
};

// The near light hangs at height 3, 2 above the first entity's centre and so within its reach of
// 5. The second entity stands 20 to the side, out of reach of both lights.
TEST_F(PaintFrame, TheLightsThatReachAnEntityAreInForceWhileItIsDrawn)
{
    eLights lights;
    stage.Spawn(1, Vec3(0, 0, 1));
    stage.Spawn(2, Vec3(-20, 0, 1));
    Paint();
    ASSERT_EQ(stage.Seen().size(), 2u);
    EXPECT_NE(stage.Seen()[0].lights, nullptr);
    EXPECT_EQ(stage.Seen()[0].lightIndices, std::vector<uint16_t>{1});
    // No light reaches this entity, yet the set of lights is in force and merely empty; null is
    // kept for the switched-off case below.
    EXPECT_NE(stage.Seen()[1].lights, nullptr);
    EXPECT_TRUE(stage.Seen()[1].lightIndices.empty());
    ExpectNothingLeftSet();

    // Switched off, the views draw without local lights.
    auto* allow = static_cast<xSet::eSet<bool>*>(xSet::Search("r_allowMultipleLights", &typeid(bool)));
    ASSERT_NE(allow, nullptr);
    EXPECT_TRUE(allow->Value());
    *allow = false;
    stage.Clear();
    Paint();
    *allow = true;
    // The setting is already back to true here, so a failed check cannot leave it off for later
    // tests.
    ASSERT_EQ(stage.Seen().size(), 2u);
    EXPECT_EQ(stage.Seen()[0].lights, nullptr);
    EXPECT_EQ(stage.Seen()[1].lights, nullptr);
}

// The world's edge is put at x = -30. The entity at 0 is 30 away from it and stays unmarked; the
// one at -10 is 20 away, less than 25, and gets the flag 0x80.
TEST_F(PaintFrame, AnEntityAtTheWorldsEdgeIsMarkedForTheHaze)
{
    auto* clippers = xScene::eClipperManager::SE_Find();
    ASSERT_NE(clippers, nullptr);
    auto* item = static_cast<xScene::eClipperItem*>(clippers->Item_Get("big"));
    // Every bound gets the same rectangle, so the result does not depend on which of them the
    // paint consults.
    for (int b = 0; b < xScene::eClipper::kBounds; ++b)
        item->clipper.Rect(xScene::eClipper::eBoundId(b)) = Vec4(-30, -1000, 1000, 1000);
    clippers->Update();
    stage.Spawn(1, Vec3(0, 0, 1));
    stage.Spawn(2, Vec3(-10, 0, 1));  // within 25 of the world's edge
    Paint();
    ASSERT_EQ(stage.Seen().size(), 2u);
    EXPECT_EQ(stage.Seen()[0].info.flags, 0u);
    EXPECT_EQ(stage.Seen()[1].info.flags, 0x80u);
}

}  // namespace
