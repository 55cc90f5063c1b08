// The sprite view with its sprite: the block, instances, animation and its
// times, turning, painting on the headless device and the bounding box.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/global_module.h"
#include "loombase/quant.h"
#include "render/light/light.h"
#include "render/material/material.h"
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/land/land_queries.h"
#include "scene/view/view_render_info.h"
#include "scene/view/view_sprite.h"
#include "tests/support/sdl_text.h"
#include "tests/support/shore_land.h"
#include "tests/support/throwing_handler.h"

namespace {

using xRender::xSprite::eSprite;

// The fixture saves the paint targets and the quant clock, both globals, and puts them back when a
// test ends. Members are destroyed after the destructor's body has run, so the layers, meshes and
// cached bitmaps are released while the headless device still exists.
class SpriteViewPaint : public ::testing::Test {
protected:
    SpriteViewPaint() : targets_(xRender::paintTargets), now_(eQuantImpl::current)
    {
        xRender::paintTargets = xRender::PT_SCENE;
        // A fixed clock makes elapsed times exact: a test that adds 250 knows how far its
        // animation has run.
        eQuantImpl::current = 20000;
    }
    ~SpriteViewPaint() override
    {
        // The painting test leaves the override set and items in the queues. Both are global, so
        // without these resets they would reach the next test.
        xView::ri_override = xView::eRenderInfo();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        xRender::paintTargets = targets_;
        eQuantImpl::current = now_;
        GlobalDestroy("mod");  // the bitmaps the sprites took from the cache
    }
    // Builds a view from the text of its block. The reader lives only for the call, and the caller
    // owns the view.
    static std::unique_ptr<eSpriteView> View(const string& block)
    {
        xTest::eTextReader r(block);
        auto view = std::make_unique<eSpriteView>();
        view->Load(r.reader);
        return view;
    }

    xTest::eThrowingHandlerGuard guard_;
    xRender::eHeadlessDevice device_;

private:
    uint32_t targets_;
    uint32_t now_;
};

TEST_F(SpriteViewPaint, TheBlockGivesOrientationAndLayerByGround)
{
    // A sprite by itself means a billboard on the entity layer; ground makes that a normal quad on
    // the static ground layer, and an orientation named in the block replaces the billboard. The
    // last two rows have no sprite, so neither default is applied and the layer stays L_NONE.
    const struct {
        const char* block;
        int orientation;
        xRender::eLayerId layer;
        bool billboard;
    } cases[] = {
        {"{sprite \"glow\"}", eSpriteView::O_BILLBOARD, xRender::L_ENTITY, 1},
        {"{sprite \"glow\"} {ground 1}", eSpriteView::O_NORMAL, xRender::L_ONGROUNDSTATIC, false},
        {"{sprite \"glow\"} {orientation normalxz}", eSpriteView::O_NORMALXZ, xRender::L_ENTITY, false},
        {"{orientation normal}", eSpriteView::O_NORMAL, xRender::L_NONE, false},  // no sprite: left alone
        {"{ground 1}", eSpriteView::O_NONE, xRender::L_NONE, false},
    };
    for (const auto& c : cases) {
        const auto view = View(c.block);
        EXPECT_EQ(view->Orientation(), c.orientation) << c.block;
        EXPECT_EQ(view->Layer(), c.layer) << c.block;
        if (eSprite* sprite = view->Sprite()) {
            EXPECT_EQ(sprite->Enabled(eSprite::F_BILLBOARD), c.billboard) << c.block;
        }
    }
    const auto plain = View("{sprite \"glow\"}");
    ASSERT_NE(plain->Sprite(), nullptr);
    // The index selects nothing here: even 3 gives the sprite's one material. A view without a
    // sprite gives null.
    EXPECT_EQ(plain->Material(3), plain->Sprite()->Material());
    // 0x680 is 0x400 + 0x200 + 0x80, bits 10, 9 and 7. The mask drops bit 15 and everything above
    // it, so flags up there cannot fail the check.
    EXPECT_EQ(plain->Sprite()->Flags() & 0x7FFF, 0x680);  // world, lit, facing the camera
    EXPECT_EQ(View("{offset 1 2 3}")->Material(0), nullptr);
}

TEST_F(SpriteViewPaint, ASecondSpriteIsAnError)
{
    // rfind with position 0 can match only at the start, so this is a prefix test: the rest of the
    // message may change freely.
    EXPECT_EQ(xTest::ErrorTextOf([] { View("{sprite \"a\"} {sprite \"b\"}"); }).rfind("Sprite was already defined", 0),
              0u);
}

TEST_F(SpriteViewPaint, InstancesTakeARestartedInstanceOfTheSprite)
{
    const auto view = View("{sprite \"glow\" {timer {duration 2}} {turn {linear {min 0} {max 90}}}} {offset 1 2 3}");
    view->Animation(5);
    ASSERT_TRUE(view->Sprite()->Animating());
    // The argument 1 asks for a new view rather than the template itself. The result comes back as
    // the base type, and the unique_ptr takes ownership of it.
    std::unique_ptr<eSpriteView> copy(static_cast<eSpriteView*>(view->GetInstance(1)));
    ASSERT_NE(copy->Sprite(), nullptr);
    // The instance has a sprite object of its own, but both sprites run the same animator object.
    EXPECT_NE(copy->Sprite(), view->Sprite());
    EXPECT_EQ(copy->Sprite()->FXAnimator(), view->Sprite()->FXAnimator());
    EXPECT_EQ(copy->Offset(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->Orientation(), eSpriteView::O_BILLBOARD);
    // A copy shares the sprite and keeps it alive.
    auto* shared = new eSpriteView(*copy);
    EXPECT_EQ(shared->Sprite(), copy->Sprite());
    // The first holder goes before the sprite is read again. If copying the view did not count a
    // reference, the next line would read a deleted sprite.
    copy.reset();
    EXPECT_EQ(shared->Sprite()->Material()->GeometryType(), 5);
    delete shared;
}

TEST_F(SpriteViewPaint, AnimationBitsDriveTheSpriteAndItsTimes)
{
    const auto view = View("{sprite \"spark\" {timer {duration 1.25}} {scale {linear {min 1} {max 2}}}}");
    // Neither -1 is an expected result, so a call that returned true without writing the times
    // would be noticed.
    float delay = -1, length = -1;
    view->Animation(5);
    EXPECT_TRUE(view->Sprite()->Animating());
    ASSERT_TRUE(view->AnimationTimes(delay, length));
    EXPECT_FLOAT_EQ(delay, 0);
    EXPECT_FLOAT_EQ(length, 1.25f);
    // The clock counts milliseconds and the times are in seconds: 250 later the delay is 0 - 0.25
    // = -0.25, negative because the start lies in the past. The stop that follows does not clear
    // the times.
    eQuantImpl::current += 250;
    view->Animation(2);
    EXPECT_FALSE(view->Sprite()->Animating());
    ASSERT_TRUE(view->AnimationTimes(delay, length));
    EXPECT_FLOAT_EQ(delay, -0.25f);
    // Restarted: a fresh pass.
    view->Animation(5);
    ASSERT_TRUE(view->AnimationTimes(delay, length));
    EXPECT_FLOAT_EQ(delay, 0);

    // The fixture does not cover the daylight switch, so the test restores it. The check in
    // between is an EXPECT, which carries on after a failure, so the restoring line is still
    // reached.
    const bool day = xRender::xLight::dayLight;
    xRender::xLight::dayLight = true;
    const auto night = View("{sprite \"moth\" {timer {duration 1}} {turn {linear {min 0} {max 9}}}} {night_only 1}");
    // The sprite has a timer and a turn, so it could animate; daylight alone keeps this start from
    // taking effect.
    night->Animation(5);
    EXPECT_FALSE(night->Sprite()->Animating());
    xRender::xLight::dayLight = day;

    // There are no times for a sprite without a timer, nor for a view without a sprite. Both
    // answer false.
    EXPECT_FALSE(View("{sprite \"still\"}")->AnimationTimes(delay, length));
    EXPECT_FALSE(View("{offset 0 0 1}")->AnimationTimes(delay, length));
}

TEST_F(SpriteViewPaint, TurnRefillsAndTurnsTheQuadPastAThousandthOfADegree)
{
    const auto view = View("{sprite \"flag\" {prescalex 2}} {orientation normal}");
    eSprite* sprite = view->Sprite();
    view->Turn(0.5f);
    ASSERT_TRUE(sprite->VerticesValid());
    const float angle = view->Angle();
    // Turn takes radians and Angle gives degrees: 0.5 * 57.29578 = 28.64789.
    EXPECT_NEAR(angle, 28.64789f, 1e-3f);
    const struct {
        float change;
        bool turns;
    } cases[] = {{0.0005f, false}, {-0.0009f, false}, {0.0015f, 1}};
    // Each case starts from the angle the one before left. Changes of 0.0005 and -0.0009 degrees
    // stay under the limit of 0.001 and leave the angle as it was; 0.0015 passes it.
    for (const auto& c : cases) {
        const float before = view->Angle();
        view->Turn((before + c.change) / 57.29578f);
        EXPECT_EQ(view->Angle() != before, c.turns) << c.change;
    }
    // Out-of-date vertices turn even for the smallest change.
    sprite->Axis({1, 1});
    const float before = view->Angle();
    // The first case ignored this same change of 0.0005 while the vertices were valid.
    view->Turn((before + 0.0005f) / 57.29578f);
    EXPECT_NE(view->Angle(), before);
    EXPECT_TRUE(sprite->VerticesValid());
    // A billboard keeps its heading.
    const auto billboard = View("{sprite \"flag\"}");
    billboard->Turn(1);
    EXPECT_EQ(billboard->Angle(), 0);
}

TEST_F(SpriteViewPaint, PaintDrawsOnTheMainViewPassWithTheOverride)
{
    const auto view = View("{sprite \"glow\"} {offset 1 2 3}");
    view->Layer(xRender::L_ALPHA);
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(10, 20, 30);
    view->Paint(world);
    // This is a reference to the live queue, so the later size checks also see what later paints
    // add.
    const auto& queue = xRender::LayerQueue(xRender::L_ALPHA);
    ASSERT_EQ(queue.size(), 1u);
    // The offset is added to the world position: (10, 20, 30) + (1, 2, 3) = (11, 22, 33).
    EXPECT_EQ(queue[0]->transform.Position(), Vec3(11, 22, 33));
    EXPECT_EQ(queue[0]->GetMaterial(), view->Sprite()->Material());
    EXPECT_EQ(queue[0]->vertexFormat, xRender::xSprite::kVertexFormat);

    // Not on the main view's pass: nothing.
    xRender::paintTargets = xRender::PT_SHADOW;
    view->Paint(world);
    EXPECT_EQ(queue.size(), 1u);
    xRender::paintTargets = xRender::PT_SCENE;

    // The override's layer, colour and visibility.
    xView::ri_override.flags = xView::RI_HIGHLIGHT | xView::RI_SPRITE_LAYER;
    xView::ri_override.layer = xRender::L_DEBUG;
    xView::ri_override.color = eRGBAColor(255, 0, 0, 100);
    view->Paint(world);
    EXPECT_EQ(xRender::LayerQueue(xRender::L_DEBUG).size(), 1u);
    EXPECT_EQ(view->Sprite()->Highlight(), eRGBAColor(255, 0, 0, 100));
    // Drawing passes the one queued item to the device and empties the queue, which the check for
    // size 0 below depends on.
    xRender::DrawLayer(xRender::L_DEBUG);
    EXPECT_EQ(device_.Device().Record().primitives.size(), 1u);

    // "auto_visible" draws only while animating.
    const auto hidden = View("{sprite \"glow\"} {auto_visible 1}");
    // The override still names L_DEBUG. With the view's own layer set to the same, a paint that
    // got through would land in this queue either way.
    hidden->Layer(xRender::L_DEBUG);
    hidden->Paint(world);
    EXPECT_EQ(xRender::LayerQueue(xRender::L_DEBUG).size(), 0u);
    xGeometry::eBox3 box;
    EXPECT_EQ(hidden->GetBoundingBox(box, world), eView::BT_NONE);
}

TEST_F(SpriteViewPaint, TheBoxIsTheSpritesPlacedAndGrownByATenth)
{
    const auto view = View("{sprite \"glow\" {scale 1}} {offset 0 0 1} {orientation normalxy}");
    eSprite* sprite = view->Sprite();
    // A bitmap not drawn yet has a frame of no size: its box is its axis.
    sprite->FXAnimator(nullptr);
    xGeometry::eBox3 box;
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(5, 5, 0);
    ASSERT_EQ(view->GetBoundingBox(box, world), eView::BT_WORLD);
    // World position and offset put the sprite at (5, 5, 1). Its box has no size there, so only
    // the margin of 0.1 on each side is left: 4.9 to 5.1 in x and 0.9 to 1.1 in z.
    EXPECT_NEAR(box.min.x, 4.9f, 1e-5f);
    EXPECT_NEAR(box.max.x, 5.1f, 1e-5f);
    EXPECT_NEAR(box.min.z, 0.9f, 1e-5f);
    EXPECT_NEAR(box.max.z, 1.1f, 1e-5f);
    EXPECT_EQ(View("{offset 0 0 0}")->GetBoundingBox(box, world), eView::BT_NONE);
}

TEST_F(SpriteViewPaint, GroundlessOrientationsTurnTheBonesRows)
{
    Matrix34 bone;
    // The x row is tilted and longer than the others, sqrt(4 + 0.25) = 2.0615528 against 2, so the
    // cases can tell which row a result came from.
    bone.AxisX() = Vec3(0, 2, 0.5f);
    bone.AxisY() = Vec3(-2, 0, 0);
    bone.AxisZ() = Vec3(0, 0, 2);
    bone.Position() = Vec3(1, 1, 1);
    const struct {
        // use_direction gives unit rows without the tilt, and use_scale gives an unturned frame
        // scaled evenly by the length of the x row. With neither, normal passes the bone's rows
        // through, normalxz swaps y and z, and normalyz swaps x and z. A billboard drops the
        // bone's turn and scale.
        const char* block;
        Vec3 x, y, z;
    } cases[] = {
        {"{sprite \"a\"} {orientation normal} {use_direction 1}", Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)},
        {"{sprite \"a\"} {orientation normal} {use_scale 1}", Vec3(2.0615528f, 0, 0), Vec3(0, 2.0615528f, 0),
         Vec3(0, 0, 2.0615528f)},
        {"{sprite \"a\"} {orientation normal}", Vec3(0, 2, 0.5f), Vec3(-2, 0, 0), Vec3(0, 0, 2)},
        {"{sprite \"a\"}", Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
        {"{sprite \"a\"} {orientation normalxz}", Vec3(0, 2, 0.5f), Vec3(0, 0, 2), Vec3(-2, 0, 0)},
        {"{sprite \"a\"} {orientation normalyz}", Vec3(0, 0, 2), Vec3(-2, 0, 0), Vec3(0, 2, 0.5f)},
    };
    for (const auto& c : cases) {
        const auto view = View(c.block);
        Matrix34 m = bone;
        // The pointer starts out non-null, so finding null afterwards proves that GetMatrix
        // cleared it. The matrix is a fresh copy for each case because the call writes its result
        // into it.
        Matrix34* extra = &m;
        ASSERT_TRUE(view->GetMatrix(&m, extra));
        EXPECT_EQ(extra, nullptr);
        EXPECT_TRUE(m.AxisX().IsEqual(c.x, 1e-5f)) << c.block;
        EXPECT_TRUE(m.AxisY().IsEqual(c.y, 1e-5f)) << c.block;
        EXPECT_TRUE(m.AxisZ().IsEqual(c.z, 1e-5f)) << c.block;
        EXPECT_EQ(m.Position(), Vec3(1, 1, 1)) << c.block;
    }
}

// A trace sprite draws unturned at the bone and hands the strip along the
// bone's x axis on as the second transform.
TEST_F(SpriteViewPaint, ATraceSpritePointsAtItsStrip)
{
    const auto view = View("{sprite \"a\"} {orientation trace}");
    Matrix34 m = Matrix34::ID;
    m.AxisX() = Vec3(0, 3, 0);
    m.Position() = Vec3(1, 2, 3);
    Matrix34* extra = nullptr;
    ASSERT_TRUE(view->GetMatrix(&m, extra));
    // The pointer was null before the call, so the second transform comes from GetMatrix. Its
    // position is zero although the bone is at (1, 2, 3), which stays in the first matrix.
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(m.Rotation().IsEqual(Matrix33::ID, 0));
    EXPECT_EQ(m.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(extra->Position(), Vec3(0, 0, 0));
}

}  // namespace

namespace {

// Ground at 1; water (kind 4) west of x = 0 with its surface at 3, which
// only a land entity lifts sprites to.
class eShore : public xTest::eShoreLand {
public:
    eShore() : eShoreLand(0, 1, 3) {}
};

TEST_F(SpriteViewPaint, AGroundSpriteLiesOnTheLandPlusItsOffset)
{
    // The shore is handed to nothing: the view finds the land by itself, so this object has to
    // live through the GetMatrix calls.
    const eShore shore;
    const auto view = View("{sprite \"mark\"} {ground 1} {offset 1 0 0.5}");
    const struct {
        float x;
        Vec3 placed;
    } cases[] = {{5, Vec3(6, 0, 1.5f)}, {-5, Vec3(-4, 0, 1.5f)}};  // no land entity: no water to rise to
    for (const auto& c : cases) {
        Matrix34 m = Matrix34::ID;
        // The height of 40 is discarded: z becomes the ground's 1 plus the offset's 0.5. In x the
        // offset is added to the bone, so 5 gives 6 and -5 gives -4.
        m.Position() = Vec3(c.x, 0, 40);
        Matrix34* extra = nullptr;
        ASSERT_TRUE(view->GetMatrix(&m, extra));
        EXPECT_TRUE(m.Position().IsEqual(c.placed, 1e-5f)) << c.x << ": " << m.Position().z;
    }
}

}  // namespace
