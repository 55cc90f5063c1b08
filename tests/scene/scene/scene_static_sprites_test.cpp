/*
 * Tests the static sprites of a scene through their whole life: an fx is registered into a group,
 * sprites of it are added, age, start dying, are freed, hidden, painted and saved. The base
 * fixture builds a scene, fetches its sprite set and registers two prototypes, so "scorch" uses
 * group 0 and descriptor 0, and "print" uses group 1 and descriptor 1. Tests move the quant time
 * by hand and call Quant, which ages and frees sprites, or Paint, which draws them. GetDump then
 * reports what those two calls last counted. The fog fixture adds a camera and a switchable fog
 * for the tests that look at drawn vertices.
 */
#include "scene/scene/scene_static_sprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/bounding_object.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "base/global_module.h"
#include "render/material/material.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_animator.h"
#include "render/sprite/sprite_batch.h"
#include "render/sprite/sprite_mesh.h"
#include "loombase/randomizer.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_events.h"
#include "scene/view/view_texmod.h"
#include "support/camera_look_down.h"
#include "support/throwing_handler.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_fog.h"
#include "scene/view/view_sprite.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using xScene::eStaticSprites;

// The angle turns about z: the first axis becomes (cos, sin, 0) and the second (-sin, cos, 0),
// while the z axis stays as in the identity. An angle of 0 therefore gives a pure translation.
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
    // A space is dropped only while the last kept character is a line end, so a whole run of
    // indentation goes but spaces inside an item stay. Spaces before the first kept character stay
    // too, as there is no line end before them. Carriage returns and tabs go wherever they stand.
    for (char c : text)
        if (c != '\r' && c != '\t' && !(c == ' ' && !lines.empty() && lines.back() == '\n'))
            lines += c;
    return lines;
}

// A prototype whose skeleton carries one sprite view of the block.
struct ePrototype {
    // The block is the text the view reads its settings from, so a test can pass one without a
    // sprite to get a prototype that has a view but nothing to draw. The skeleton has to be
    // created first, since the view is added to it.
    explicit ePrototype(const char* block = "{sprite \"glow\"}")
    {
        entity.CreateSkeleton();
        auto* view = new eSpriteView;
        xTest::eTextReader in(block);
        view->Load(in.reader);
        entity.Skeleton()->AddView(view);
    }
    xEntity::eEntity entity;
};

// A scene with its static sprites, a group of at most three sprites and a
// group of ten-second ones; quant time starts at 0.
class StaticSpritesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The quant time is global, so it is kept for TearDown to put back. It is set to 0 before
        // the scene exists, which lets tests state ages as plain times in milliseconds.
        savedTime_ = eQuantImpl::current;
        eQuantImpl::current = 0;
        NewScene();
        // A limit of 0 means no limit: this group is bound by count alone, the next by time alone.
        // The order of the two registrations fixes the group and descriptor indices that the tests
        // use as literals.
        sprites->RegisterFx("scorch", sprites->AddGroup(3, 0), scorch.entity);
        sprites->RegisterFx("print", sprites->AddGroup(0, 10.f), print.entity);
    }
    void TearDown() override
    {
        scene->Destroy();
        eQuantImpl::current = savedTime_;
    }
    // A new scene in place of the one before, and its static sprites.
    void NewScene()
    {
        // The old scene is destroyed before the next one is created. On the call from SetUp there
        // is none yet, hence the check.
        if (scene)
            scene->Destroy();
        scene = std::make_unique<xScene::eScene>();
        scene->Create();
        scene->Init();
        // The set belongs to the new scene, so a pointer taken before is stale. Groups and fx
        // start over as well: a test that calls NewScene itself has to register them again.
        sprites = eStaticSprites::SE_Find();
        ASSERT_NE(sprites, nullptr);
    }

    // The live sprites of a group, oldest first.
    std::vector<int> Live(int group) const
    {
        std::vector<int> slots;
        // A group is a list linked by slot index, with -1 as its end. Slots are reused, so the
        // order by age may differ from the order by index, as in {2, 3, 0}.
        for (int slot = sprites->Groups()[group].oldest; slot >= 0; slot = sprites->Instances()[slot].next)
            slots.push_back(slot);
        return slots;
    }

    // Members are destroyed in reverse order, so the scene goes before the prototypes registered
    // with its sprites, and the device goes last.
    xRender::eHeadlessDevice device;
    ePrototype scorch, print;
    std::unique_ptr<xScene::eScene> scene;
    eStaticSprites* sprites = nullptr;

private:
    uint32_t savedTime_ = 0;
};

TEST_F(StaticSpritesTest, CountLimitStartsTheOldestDyingAndItsSlotIsReused)
{
    // The fourth sprite makes the count 4 against a limit of 3, so slot 0 leaves the group's list
    // and is flagged as dying. It still occupies its slot, which is why the fourth sprite gets
    // slot 3 and not 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sprites->Add("scorch", At(float(i), 0, 0), nullptr, false, true), i);
    EXPECT_EQ(sprites->Groups()[0].count, 3);
    EXPECT_EQ(Live(0), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(sprites->Instances()[0].flags & eStaticSprites::F_Dying);
    // Adding does not touch the counts: the total is taken by Quant and the visible number by
    // Paint, and neither has run yet.
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 0/0/0");
    // Without an animation to fade through, a dying sprite goes at the next
    // quant, and the next sprite takes its slot.
    sprites->Quant();
    // The total still includes the sprite freed in this very quant, since counting comes before
    // freeing.
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 4/0/0");
    // A group of -1 marks a free slot.
    EXPECT_EQ(sprites->Instances()[0].group, -1);
    EXPECT_EQ(sprites->Add("scorch", At(9, 0, 0), nullptr, false, true), 0);
    // The reused slot joins at the newest end, and the limit pushes out slot 1, by then the
    // oldest.
    EXPECT_EQ(Live(0), (std::vector<int>{2, 3, 0}));
}

TEST_F(StaticSpritesTest, TimeLimitStartsDyingAtTheFirstQuantPastIt)
{
    const int slot = sprites->Add("print", At(0, 0, 0), nullptr, false, true);
    // The limit is in seconds and the quant time in milliseconds: 10 s is not reached at 9999 and
    // is reached at exactly 10000.
    eQuantImpl::current = 9999;
    sprites->Quant();
    EXPECT_EQ(Live(1), std::vector<int>{slot});
    eQuantImpl::current = 10000;
    sprites->Quant();
    EXPECT_TRUE(Live(1).empty());
    EXPECT_EQ(sprites->Groups()[1].count, 0);
    // When the last sprite leaves, both ends of the list are back at -1.
    EXPECT_EQ(sprites->Groups()[1].newest, -1);
}

TEST_F(StaticSpritesTest, AnFxNotListedAddsNothing)
{
    xTest::eConsoleCapture capture;
    // Fx names are case sensitive: "scorch" is registered, "Scorch" is not. The add returns -1 and
    // takes no slot.
    EXPECT_EQ(sprites->Add("Scorch", At(0, 0, 0), nullptr, false, true), -1);
    EXPECT_TRUE(sprites->Instances().empty());
    EXPECT_NE(capture.Text().find("Entity \"Scorch\" must be defined in fxmanager.set before add"), string::npos)
        << capture.Text();
}

TEST_F(StaticSpritesTest, FullPoolGrowsWithAWarning)
{
    xTest::eConsoleCapture capture;
    // "print" has no count limit, so none of these sprites starts dying and all slots stay taken.
    // Filling the pool exactly is still silent; the next sprite makes it grow by 1024, from 4096
    // to 5120.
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
    // The last two arguments are fogable and visible, in that order. This sprite differs from the
    // plain ones in every property that is written, so each optional item shows up once.
    sprites->Add("print", At(4, 5, 6, 0.5f), &owner, true, false);
    // With the first "scorch" these make four, one over the limit, so slot 0 starts dying.
    for (int i = 0; i < 3; ++i)
        sprites->Add("scorch", At(7, 8, 9), nullptr, false, true);
    sprites->Quant();  // the first sprite, pushed out by the limit, is freed
    const string text = xTest::Written([&](auto& w) { sprites->Store(w, nullptr); });
    const string owned = "{entity \"print\"\n{owner " + std::to_string(int(owner.Id())) +
                         "}\n{position 4 5 6}\n{angle 0.5}\n{fogable}\n{invisible}\n}\n";
    // Only what differs from the default is written: no owner, an angle of 0, not fogable and
    // visible leave no item. The sprites come out in slot order, so "print" in slot 1 is first
    // once slot 0 is free.
    const string plain = "{entity \"scorch\"\n{position 7 8 9}\n}\n";
    EXPECT_EQ(Lines(text), owned + plain + plain + plain);
}

TEST_F(StaticSpritesTest, HideClearsTheShownSpritesTheBoundMeets)
{
    for (float x : {0.f, 1.f, 5.f})
        sprites->Add("print", At(x, 0, 0), nullptr, false, true);
    // The sphere spans x from -0.5 to 1.5, so it meets the sprites at 0 and 1 and misses the one
    // at 5.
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
    // Hiding clears a flag and frees nothing, so the total stays 3.
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 3/0/0");
}

TEST(StaticSpritesHideTest, NothingWithoutSpritesOrBound)
{
    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    sphere.center = Vec3(0, 0, 0);
    sphere.radius = 1.f;
    xScene::HideStaticSprites(&sphere);  // outside a scene
    xScene::eExtenders extenders;
    // Now there is a current set of extenders, but it holds no static sprites, so the search for
    // them has to come back empty without harm.
    xScene::SetCurrent(&extenders, nullptr);
    xScene::HideStaticSprites(&sphere);
    xScene::HideStaticSprites(nullptr);
    EXPECT_EQ(eStaticSprites::SE_Find(), nullptr);
    // The extenders are local to this test; the global pointer to them must not outlive it.
    xScene::SetCurrent(nullptr, nullptr);
}

// Land of the interaction class "water" west of x = 0, "ground" east of
// it, its ground 1 high in the west and 2 in the east.
class eWaterWest : public xScene::xLand::xInternal::eStandIn {
public:
    eWaterWest() : previous_(xScene::xLand::xInternal::SetStandIn(this)) {}
    ~eWaterWest() override
    {
        xScene::xLand::xInternal::SetStandIn(previous_);
        GlobalDestroy("scene");
    }
    float Altitude(const Vec2& p) const override { return p.x < 0 ? 1.0f : 2.0f; }
    Vec3 Normal(const Vec2&) const override { return Vec3(0, 0, 1); }
    // The water lies above the ground on both sides, so a grounded sprite placed on the water's
    // surface would show up as z = 5.
    float WaterAltitude() const override { return 5; }
    xScene::xLand::eType TypeByPos(const Vec2& p) const override
    {
        // x = 0 itself counts as ground.
        return p.x < 0 ? xScene::xLand::eType(xScene::xLand::PP_Water, xScene::xLand::II_Water)
                       : xScene::xLand::eType(xScene::xLand::PP_Ground, xScene::xLand::II_Ground);
    }

private:
    const eStandIn* previous_;
};

TEST_F(StaticSpritesTest, ASpriteOnALandTypeWithAVariantTakesThatDescriptor)
{
    const eWaterWest land;
    ePrototype ripple("{sprite \"glow\"} {ground 1}");
    auto* mods = static_cast<xEntity::eTexModder*>(ripple.entity.ExtenderCreate("texmod"));
    // The first, empty tag is the plain texture; the two others are variants for land types. One
    // fx therefore yields three descriptors: the base, then one for each variant, which points
    // back to it by baseIndex.
    const xView::xTexMod::eIds texture{"ripple", {eTag(), eTag("water"), eTag("sand")}, 0};
    // The texture has to be in place before RegisterFx, which builds the descriptors from it.
    mods->Textures().push_back(&texture);
    const size_t before = sprites->Descriptors().size();
    sprites->RegisterFx("ripple", 0, ripple.entity);
    ASSERT_EQ(sprites->Descriptors().size(), before + 3);
    EXPECT_EQ(sprites->Descriptors()[before + 1]->landType, eTag("water"));
    EXPECT_EQ(sprites->Descriptors()[before + 2]->baseIndex, int(before));
    EXPECT_TRUE(sprites->Descriptors()[before + 2]->grounded);
    EXPECT_EQ(sprites->Descriptors()[before]->layer, xRender::L_ONGROUNDSTATIC);
    // The scene hands the prototype to the set now.
    EXPECT_EQ(ripple.entity.Manager(), sprites->Type());
    const int wet = sprites->Add("ripple", At(-5, 0, 40), nullptr, false, true);
    // No variant exists for "ground", so this sprite falls back to the base descriptor.
    const int dry = sprites->Add("ripple", At(5, 0, 40), nullptr, false, true);
    EXPECT_EQ(sprites->Instances()[wet].descriptor, int(before + 1));
    EXPECT_EQ(sprites->Instances()[dry].descriptor, int(before));
    // Grounded: on the land.
    EXPECT_EQ(sprites->Instances()[wet].position.z, 1);
    EXPECT_EQ(sprites->Instances()[dry].position.z, 2);
}

TEST_F(StaticSpritesTest, TheSceneHandsTheFxPrototypesToTheSetAndAnyCodeMayAddOne)
{
    // SpecialSpawn is given an entity and no fx name, so the prototype needs the raw id under
    // which its fx was registered.
    scorch.entity.RawId(xEntity::xRaw::eId("scorch"));
    EXPECT_EQ(scorch.entity.Manager(), sprites->Type());
    scene->SpecialSpawn(&scorch.entity, At(4, 5, 0), nullptr, false);
    // No set is passed here: the call finds the one of the current scene. The two flags are again
    // fogable, then visible.
    xScene::AddStaticSprite(nullptr, "print", At(6, 7, 0), false, false);
    ASSERT_EQ(sprites->Instances().size(), 2u);
    EXPECT_EQ(sprites->Instances()[0].position.x, 4);
    EXPECT_TRUE(sprites->Instances()[0].flags & eStaticSprites::F_Visible);
    EXPECT_EQ(sprites->Instances()[1].group, 1);
    EXPECT_FALSE(sprites->Instances()[1].flags & eStaticSprites::F_Visible);
}

TEST_F(StaticSpritesTest, AnFxWithoutPrototypeOrSpriteViewIsReportedAndNotListed)
{
    ePrototype bare("{ground 1}");
    EXPECT_EQ(xTest::ErrorTextOf([&] { sprites->RegisterFx("bare", 0, bare.entity); }),
              "Entity 'bare' has no sprite view (static_sprites, 219)\n");
    // The work before the report stays: the prototype is the set's.
    EXPECT_EQ(bare.entity.Manager(), sprites->Type());
    // Without a prototype argument the entity is loaded by the fx name, and that load fails here.
    EXPECT_EQ(xTest::ErrorTextOf([&] { sprites->RegisterFx("no/such/thing", 0); }),
              "Can't load entity 'no/such/thing' (static_sprites, 212)\n");
    GlobalDestroy("mod");
    xTest::eConsoleCapture capture;
    // Neither failed registration left an entry behind, so both names act like any unknown fx.
    EXPECT_EQ(sprites->Add("bare", At(0, 0, 0), nullptr, false, true), -1);
    EXPECT_EQ(sprites->Add("no/such/thing", At(0, 0, 0), nullptr, false, true), -1);
    EXPECT_TRUE(sprites->Instances().empty());
}

TEST_F(StaticSpritesTest, TheSettingsListGroupsAndFxAndAStateListsPendingSprites)
{
    {
        xTest::eTextReader in("{group {countlimit 2} {timelimit 1.5}} {group {timelimit 4}}");
        sprites->Load(in.reader);
    }
    // Loading appends: groups 0 and 1 come from the fixture, the two from the text follow as 2 and
    // 3.
    ASSERT_EQ(sprites->Groups().size(), 4u);
    EXPECT_EQ(sprites->Groups()[2].countLimit, 2);
    EXPECT_EQ(sprites->Groups()[2].timeLimit, 1.5f);
    EXPECT_EQ(sprites->Groups()[3].timeLimit, 4.0f);
    xTest::eTextReader state(
        "{entity \"print\" {owner 7} {position 1 2 3} {angle 0.25} {fogable} {invisible}} {entity \"scorch\"}");
    // Entities in the text become pending entries rather than sprites, with the owner kept as a
    // bare id.
    sprites->Load(state.reader);
    ASSERT_EQ(sprites->Pending().size(), 2u);
    const auto& first = sprites->Pending()[0];
    EXPECT_EQ(first.fx, "print");
    EXPECT_EQ(first.owner, 7);
    EXPECT_EQ(first.position.y, 2);
    EXPECT_EQ(first.angle, 0.25f);
    EXPECT_TRUE(first.fogable);
    EXPECT_FALSE(first.visible);
    // An entity without items is visible and not fogable, the same defaults that Store leaves out.
    EXPECT_TRUE(sprites->Pending()[1].visible);
    EXPECT_FALSE(sprites->Pending()[1].fogable);
}

TEST_F(StaticSpritesTest, ASavedGameKeepsEverySpriteThatIsNotFreeAndADyingOneComesBackLive)
{
    // The slots end up as 0 "scorch", 1 "print" and 2 to 5 "scorch". Five sprites against a limit
    // of 3 put slots 0 and 2 into dying.
    sprites->Add("scorch", At(1, 0, 0), nullptr, false, true);
    sprites->Add("print", At(2, 0, 0, 0.5f), nullptr, false, false);
    for (int i = 0; i < 3; ++i)
        sprites->Add("scorch", At(3, 0, 0), nullptr, false, true);  // the first starts dying
    sprites->Add("scorch", At(4, 0, 0), nullptr, false, true);      // the second starts dying
    // An animation of 2 s keeps the dying ones while they fade.
    auto* fade = new xRender::xSprite::eFXAnimator;
    // This has to be set before the first Quant, which would otherwise free the dying sprites at
    // once. They started at time 0, so they last through 1999 and are gone at 2000.
    fade->Timer().Setup(0, 2.0f, 0);
    sprites->Descriptors()[0]->sprite->FXAnimator(fade);
    // The sprite holds its own reference to the animator; this drops the one from creation.
    ReleaseReference(fade);
    eQuantImpl::current = 1999;
    sprites->Quant();
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 6/0/2");
    // Saved while the fade still runs, so the text holds all six sprites, the two dying ones
    // included.
    const string text = xTest::Written([&](auto& w) { sprites->Store(w, nullptr); }, 1024);
    // Once the fade has passed the dying ones are freed.
    eQuantImpl::current = 2000;
    sprites->Quant();
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 6/0/0");  // counted before the freeing
    sprites->Quant();
    EXPECT_EQ(sprites->GetDump(), "total/visible/dying 4/0/0");
    // A fresh scene takes the saved sprites once its content is loaded.
    NewScene();
    // The groups have no limits this time. With a count limit of 3, two of the five restored
    // "scorch" sprites would start dying again.
    sprites->RegisterFx("scorch", sprites->AddGroup(0, 0), scorch.entity);
    sprites->RegisterFx("print", sprites->AddGroup(0, 0), print.entity);
    xTest::eTextReader in(text);
    sprites->Load(in.reader);
    EXPECT_TRUE(sprites->Instances().empty());
    eEvent loaded(xScene::EVENT_INIT_PREPARED);
    // This event turns the pending entries into sprites, in the order they were saved.
    sprites->HandleEvent(loaded);
    EXPECT_TRUE(sprites->Pending().empty());
    ASSERT_EQ(sprites->Instances().size(), 6u);
    const float xs[] = {1, 2, 3, 3, 3, 4};
    for (size_t i = 0; i < 6; ++i) {
        const eStaticSprites::eInstance& sprite = sprites->Instances()[i];
        EXPECT_EQ(sprite.position.x, xs[i]) << i;
        EXPECT_FALSE(sprite.flags & eStaticSprites::F_Dying) << i;
        // Only slot 1, the "print" added as invisible, comes back hidden.
        EXPECT_EQ((sprite.flags & eStaticSprites::F_Visible) != 0, i != 1) << i;
    }
    EXPECT_NEAR(sprites->Instances()[1].angle, 0.5f, 1e-5f);
    EXPECT_EQ(sprites->Groups()[0].count, 5);
}

// The static sprites seen by a camera straight above (0, 0), fogged
// wherever the fog says.
class StaticSpritesFogTest : public StaticSpritesTest {
protected:
    class eSwitchFog : public xScene::xFog::eFog {
    public:
        // The answer ignores the position, so one switch fogs or clears every sprite at once.
        bool PositionFogged(const Vec3&) const override { return fogged; }
        bool fogged = true;
    };
    void SetUp() override
    {
        // The base fixture comes first, because the fog is added to the scene it creates.
        StaticSpritesTest::SetUp();
        fog = xScene::xFog::eFog::E_SafeCreateObject([] { return new eSwitchFog; });
        scene->Extenders().E_Add(fog);
        fog->Enabled(true);
    }
    void TearDown() override
    {
        // The queued primitives and the sprite meshes are released while the scene still exists.
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        StaticSpritesTest::TearDown();
    }
    // Paints the sprites into a context's batching, whose processing then
    // queues the primitives in the library's layer queues.
    void PaintAndBatch()
    {
        xRender::eContext context;
        context.Add(xRender::eOperationId("sprite.batching"), xRender::OP_NONE);
        context.Push();
        sprites->Paint();
        // Paint needs the context to be current, as it collects into its batching operation.
        // Processing comes after the pop and reaches that operation through the local context.
        xRender::eContext::Pop();
        context.Operation(xRender::eOperationId("sprite.batching"))->Process();
    }
    // Paints the sprites; the number drawn.
    string Painted()
    {
        PaintAndBatch();
        // The layer queues outlive the context, so they are emptied here to keep one painting from
        // piling onto the next. A test that inspects the queues calls PaintAndBatch directly.
        xRender::ClearLayers();
        return sprites->GetDump();
    }

    xTest::eLookDown look{Vec3(0, 0, 0)};
    eSwitchFog* fog = nullptr;
};

TEST_F(StaticSpritesFogTest, AFogableSpriteOnceSeenStaysDrawnWhenTheFogReturns)
{
    const int slot = sprites->Add("print", At(1, 1, 0), nullptr, true, true);
    sprites->Add("print", At(2, 2, 0), nullptr, false, true);  // not fogable
    // The total stays 0 because no Quant runs in this test; only the visible number, taken by
    // Paint, moves.
    EXPECT_EQ(Painted(), "total/visible/dying 0/1/0");
    fog->fogged = false;
    EXPECT_EQ(Painted(), "total/visible/dying 0/2/0");
    // Drawing a fogable sprite outside the fog clears its flag for good, so later paintings no
    // longer ask the fog about it.
    EXPECT_FALSE(sprites->Instances()[slot].flags & eStaticSprites::F_Fogable);
    fog->fogged = true;
    EXPECT_EQ(Painted(), "total/visible/dying 0/2/0");
}

TEST_F(StaticSpritesFogTest, EachDrawnSpriteWritesFourVerticesIntoItsBatch)
{
    sprites->Add("print", At(1, 1, 0), nullptr, false, true);
    sprites->Add("print", At(-3, 2, 0), nullptr, false, true);
    sprites->Add("print", At(900, 900, 0), nullptr, false, true);  // out of view
    PaintAndBatch();
    const xRender::eLayerId layer = sprites->Descriptors()[1]->layer;
    // Both drawn sprites share a descriptor and thus one primitive: 2 sprites of 4 vertices make
    // 8. The third is culled and adds none.
    ASSERT_EQ(xRender::LayerQueue(layer).size(), 1u);
    EXPECT_EQ(xRender::LayerQueue(layer)[0]->vertexCount, 8);
}

TEST_F(StaticSpritesFogTest, TheFillPlacesTurnsAndFadesBySeedAndRestoresTheGenerator)
{
    eStaticSprites::eInstance sprite;
    sprite.position = Vec3(10, 20, 1);
    sprite.opacity = 128;
    const eStaticSprites::eSpriteDesc& desc = *sprites->Descriptors()[1];
    xRender::xSprite::eSprite* drawn = desc.sprite;
    ASSERT_NE(drawn, nullptr);
    auto* pulse = new xRender::xSprite::eFXAnimator;
    pulse->Timer().Setup(0, 1.0f, 0);
    drawn->FXAnimator(pulse);
    ReleaseReference(pulse);
    xRender::xSprite::eVertex out[8];
    const auto fill = [&](float angle) {
        sprite.angle = angle;
        // The fill writes at this shared pointer and moves it on by four vertices, so each fill
        // starts again at the front of the array.
        xRender::xSprite::eBatch::buffer = out;
        xRnd::eRandomizer* before = xRnd::randomizer;
        // The fill draws random numbers from a generator of its own, seeded by the sprite. The
        // global one must come back as the same object in the same state, or painting would
        // disturb whatever else draws from it.
        const uint32_t state = before->state;
        desc.Add(&sprite);
        EXPECT_EQ(xRender::xSprite::eBatch::buffer, out + 4);
        EXPECT_EQ(xRnd::randomizer, before);
        EXPECT_EQ(before->state, state);
    };
    fill(0);
    const Vec3 straight = out[0].position;
    // The sprite stands at z = 1 and is drawn 0.05 above that.
    EXPECT_NEAR(straight.z, 1.05f, 1e-5f);
    fill(1.5707964f);
    // A quarter turn about the sprite's point.
    EXPECT_NEAR(out[0].position.x - 10, -(straight.y - 20), 1e-4f);
    EXPECT_NEAR(out[0].position.y - 20, straight.x - 10, 1e-4f);
    // The opacity of 128 goes into alpha in each mode. ADD and MOD2X scale the colour by it as
    // well, from 255 to 128, while BLEND and NONE leave the colour at 255.
    const struct {
        uint16_t blend;
        uint8_t red, alpha;
    } cases[] = {{xRender::xMaterial::BLEND, 255, 128}, {xRender::xMaterial::ADD, 128, 128},
                 {xRender::xMaterial::MOD2X, 128, 128}, {xRender::xMaterial::NONE, 255, 128}};
    xRender::xMaterial::eMaterial* material = drawn->Material();
    ASSERT_NE(material, nullptr);
    for (const auto& c : cases) {
        // The mode is read at each fill, so changing the material takes effect without registering
        // the fx again.
        material->BlendMode(c.blend);
        fill(0);
        EXPECT_EQ(out[0].color.r, c.red) << c.blend;
        EXPECT_EQ(out[0].color.a, c.alpha) << c.blend;
    }
}

}  // namespace
