// The light view and the scene's active lights: the block's keys and
// checks, pulses and the generators they draw from, colour from the
// animator, the place on the bone, the frame's list in priority and
// distance order, blinding spots and the pool's growth.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/light/light_local.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/view/view_active_lights.h"
#include "scene/view/view_light.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

using testing::StartsWith;

// Radians in a degree. The blocks give angles in degrees and the views hold them in radians, so
// expected angles are multiplied by this.
constexpr float kDegree = 0.017453292f;

// A template light read from the block.
std::unique_ptr<eLightView> Template(const std::string& block)
{
    xTest::eTextReader r(block);
    auto view = std::make_unique<eLightView>();
    view->Load(r.reader);
    return view;
}

std::string ErrorOf(const std::string& block)
{
    // The template is dropped at once, so this suits blocks whose error text matters and not the
    // light they leave behind.
    return xTest::ErrorTextOf([&] { Template(block); });
}

TEST(LightBlock, KeysAndTheirChecks)
{
    // Keys are checked as they are read, so order counts: `{angle 30} {type spot}` fails because
    // the light is no spot yet when the angle arrives. A spot with no angle at all fails too, on
    // the comparison with `angle0`. The limits differ by key: `phi` takes 180 itself but not
    // 180.5, and `theta` takes -5 where `angle0` refuses it.
    struct eCase {
        const char* block;
        const char* error;  // null: read without an error
    } const cases[] = {
        {"{type spot} {radius 10}", "'angle' must be greater than 'angle0'"},
        {"{type spot} {angle 30} {angle0 30}", "'angle' must be greater than 'angle0'"},
        {"{type spot} {angle 30} {radius0 2} {radius 2}", "'radius' must be greater than 'radius0'"},
        {"{angle 30} {type spot}", "Can't apply parameter 'angle' for non-spot lights"},
        {"{angle0 10}", "Can't apply parameter 'angle0' for non-spot lights"},
        {"{phi 10}", "Can't apply parameter phi for non-spot lights"},
        {"{theta 10}", "Can't apply parameter theta for non-spot lights"},
        {"{type spot} {angle 360}", "'angle' must be greater than 0 and less than 360 degrees"},
        {"{type spot} {angle 0}", "'angle' must be greater than 0 and less than 360 degrees"},
        {"{type spot} {angle 30} {angle0 -5}", "'angle0' must be greater than 0 and less than 360 degrees"},
        {"{type spot} {phi 180.5}", "Phi must be greater than 0 and less than 180 degrees"},
        {"{radius 0}", "'radius' must be greater than 0"},
        {"{range -1}", "'radius' must be greater than 0"},
        {"{radius0 0}", "'radius0' must be greater than 0"},
        {"{type spot} {phi 180}", nullptr},
        {"{type spot} {angle 30} {theta -5}", nullptr},
        {"{type lamp} {angle 10}", "Can't apply parameter 'angle' for non-spot lights"},
        {"{radius 0.5} {radius0 3}", nullptr},  // a point light's radii go unchecked
    };
    for (const eCase& c : cases) {
        // Messages are compared by their beginning, so text the loader adds after it does not
        // matter.
        if (c.error) {
            EXPECT_THAT(ErrorOf(c.block), StartsWith(c.error)) << c.block;
        } else {
            // With this guard in force an error surfaces as an exception, which is what the check
            // below can see.
            const xTest::eThrowingHandlerGuard guard;
            EXPECT_NO_THROW(Template(c.block)) << c.block;
        }
    }

    // The angle is kept though the light is no spot yet.
    eLightView light;
    // The light is declared outside the lambda so that it outlives the failed load and its angle
    // can still be read.
    xTest::eTextReader r("{angle 30}");
    EXPECT_THAT(xTest::ErrorTextOf([&] { light.Load(r.reader); }), StartsWith("Can't apply"));
    EXPECT_FLOAT_EQ(light.Angle(), 30 * kDegree);
}

TEST(LightBlock, ValuesObsoleteKeysAndTheInstance)
{
    // The capture has to start before the template is read, since the notes on obsolete keys are
    // printed during the load.
    xTest::eConsoleCapture console;
    const auto light = Template(
        "{type spot} {phi 180} {theta 20} {range 30} {falloff 2} {intensity 0.5} {priority 3} {effectonground}"
        "{offset 1 2 3} {pulseperiod 2 0.5} {radius0 4}");
    EXPECT_EQ(light->LightType(), eLightView::LT_SPOT);
    // `phi` and `theta` fill the same fields as `angle` and `angle0`, as `range` does for
    // `radius`. They go in whole, not halved: 180 degrees is read back as about 3.1416.
    EXPECT_FLOAT_EQ(light->Angle(), 180 * kDegree);
    EXPECT_FLOAT_EQ(light->Angle0(), 20 * kDegree);
    EXPECT_FLOAT_EQ(light->Radius(), 30);
    EXPECT_FLOAT_EQ(light->Radius0(), 4);
    EXPECT_EQ(light->PulsePeriod(), eRandomParameter(2, 0.5f));
    EXPECT_THAT(console.Text(), testing::HasSubstr("'phi' is obsolete, use 'angle'"));
    EXPECT_THAT(console.Text(), testing::HasSubstr("'theta' is obsolete, use 'angle0'"));
    EXPECT_THAT(console.Text(), testing::HasSubstr("'range' is obsolete, use 'radius'"));
    EXPECT_THAT(console.Text(), testing::HasSubstr("'falloff' is obsolete"));

    // The instance gets everything but the pool slot, and its phase from
    // the standard generator, whichever generator is in force.
    const xRnd::eInstalled synced(xRnd::synced);
    const uint32_t syncedDraws = xRnd::synced.count;
    // A copy of the standard generator taken before the instance is made; its next draw foretells
    // the phase without advancing the real one.
    xRnd::eRandomizer expected = xRnd::std;
    const std::unique_ptr<eLightView> copy(static_cast<eLightView*>(light->GetInstance(light->GetCopyFlags())));
    ASSERT_NE(copy.get(), light.get());
    EXPECT_EQ(copy->Phase(), expected.Next());
    EXPECT_EQ(xRnd::synced.count, syncedDraws);
    EXPECT_EQ(copy->Animator(), light->Animator());
    EXPECT_EQ(copy->Offset(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(copy->Intensity(), 0.5f);
    EXPECT_TRUE(copy->Light().ground);
    EXPECT_EQ(copy->Light().priority, 3);
    // An index of -1 means that the light holds no slot in the pool.
    EXPECT_EQ(copy->Light().index, -1);
}

// Lights on bones of an entity's skeleton in a scene, seen by a camera 100
// above the origin looking down, at a quant time of 10 seconds.
class ActiveLights : public ::testing::Test {
protected:
    ActiveLights() : savedClock_(eQuantImpl::current)
    {
        // Without an owning entity the skeleton's lights are not listed, so this has to precede a
        // test's first `Quant`.
        skeleton.Owner(&entity);
        eQuantImpl::current = 10000;
    }
    ~ActiveLights() override { eQuantImpl::current = savedClock_; }

    // An instance of the block on a new bone placed by the matrix, animated.
    eLightView* Add(const std::string& block, const Matrix34& place)
    {
        // The template dies when this method returns, so the instance handed back has to stand
        // without it.
        const auto light = Template(block);
        auto* view = static_cast<eLightView*>(light->GetInstance(light->GetCopyFlags()));
        auto* bone = new xBone::eBone;
        bone->LinkTo(&skeleton);
        bone->MatrixBase(place);
        bone->AddView(view);
        // This call enters the light in the active lights' pool. Linking the bone and adding the
        // view only give it a place.
        view->Animation(5);
        return view;
    }
    eLightView* Add(const std::string& block, const Vec3& at) { return Add(block, Placed(at)); }
    // The axes stay those of the world, so a spot placed this way shines along world X.
    static Matrix34 Placed(const Vec3& at)
    {
        Matrix34 m = Matrix34::ID;
        m.Position() = at;
        return m;
    }
    static void Quant() { xView::eActiveLights::Get()->Quant(); }
    static std::vector<const xRender::xLight::eLight*> Listed()
    {
        // A copy of the frame's list, holding the lights' addresses in order. Take it again after
        // each `Quant`, which makes the list anew.
        return {xRender::xLight::visibles.begin(), xRender::xLight::visibles.end()};
    }

    // Members are destroyed in reverse order: the skeleton goes before the entity that owns it,
    // and both go while the scene and the guard still stand.
    xTest::eThrowingHandlerGuard guard;
    xTest::eSceneFixture scene;
    xTest::eLookDown look{Vec3(0, 0, 0)};
    xEntity::eEntity entity;
    eSkeleton skeleton;

private:
    uint32_t savedClock_;
};

TEST_F(ActiveLights, TheListGoesByPriorityThenNearnessToTheLookAtPoint)
{
    const eLightView* far5 = Add("{radius 5} {priority 5}", Vec3(40, 0, 0));
    const eLightView* near1 = Add("{radius 5} {priority 1}", Vec3(5, 0, 0));
    const eLightView* far1 = Add("{radius 5} {priority 1}", Vec3(0, -30, 0));
    Add("{radius 5} {priority 9}", Vec3(900, 0, 0));  // out of view
    Quant();
    // Priority 5 comes first though it lies 40 away; the two of priority 1 then go by distance, 5
    // before 30. Priority 9 does not help the light that is out of view.
    EXPECT_THAT(Listed(), testing::ElementsAre(&far5->Light(), &near1->Light(), &far1->Light()));
    // Measured from the look-at point, 5 squared. From the camera 100 above it would be 10025.
    EXPECT_FLOAT_EQ(near1->Light().cameraDistanceSquared, 25);
    // Four lights were added, so this is not their number; it equals the pool's size before it
    // grows.
    EXPECT_EQ(xRender::xLight::active_count, 1024);

    // A light of no entity the user may see is not listed.
    skeleton.Owner(nullptr);
    Quant();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(ActiveLights, TheLightFollowsTheBoneWithItsOffsetUnturned)
{
    // A quarter turn about Z: the bone's X axis points along world Y.
    Matrix34 turned = Placed(Vec3(10, 0, 0));
    turned.AxisX() = Vec3(0, 1, 0);
    turned.AxisY() = Vec3(-1, 0, 0);
    eLightView* light = Add("{type spot} {angle 40} {angle0 20} {radius 8} {radius0 2} {offset 1 0 0}", turned);
    Quant();
    const xRender::xLight::eDesc& desc = light->Desc();
    // The offset is added along the world's axes: 10 + 1 gives 11. Turned with the bone it would
    // give (10, 1, 0). The direction does turn, being the bone's X axis.
    EXPECT_EQ(desc.position, Vec3(11, 0, 0));
    EXPECT_EQ(desc.direction, Vec3(0, 1, 0));
    EXPECT_EQ(desc.type, xRender::xLight::LT_SPOT);
    EXPECT_FLOAT_EQ(desc.radius, 8);
    EXPECT_FLOAT_EQ(desc.radius0, 2);
    EXPECT_FLOAT_EQ(desc.angle, 40 * kDegree);
    EXPECT_FLOAT_EQ(light->Light().radiusSquared, 64);

    turned.Position() = Vec3(-5, 3, 1);
    // Moving the bone alone does not update the light's description; the next `Quant` carries it
    // over, with -5 + 1 giving -4.
    light->Bone()->MatrixBase(turned);
    Quant();
    EXPECT_EQ(light->Desc().position, Vec3(-4, 3, 1));
}

TEST_F(ActiveLights, TheAnimatorGivesTheColourAtHalfItsVisibility)
{
    // Each channel is colour times channel 4 over 512, cut down to a whole number. White gives 255
    // * 255 / 512 = 127. For 0x804020 red is 128 * 255 / 512 = 63.75, kept as 63; green is 31.875,
    // kept as 31, and blue 15.9, kept as 15.
    struct eCase {
        const char* animator;
        int r, g, b;
    } const cases[] = {
        {"", 127, 127, 127},  // white, channel 4 at 255: / 512
        {"{animator {visibility 0.5}}", 63, 63, 63},
        {"{animator {redlight 0.5}}", 63, 127, 127},
        {"{animator {highlight 8405024}}", 63, 31, 15},  // 0x804020
    };
    for (const eCase& c : cases) {
        const eLightView* light = Add(std::string("{radius 5} ") + c.animator, Vec3(0, 0, 0));
        Quant();
        const float* diffuse = light->Desc().diffuse;
        EXPECT_FLOAT_EQ(diffuse[0], c.r / 255.0f) << c.animator;
        EXPECT_FLOAT_EQ(diffuse[1], c.g / 255.0f) << c.animator;
        EXPECT_FLOAT_EQ(diffuse[2], c.b / 255.0f) << c.animator;
        // Visibility dims the three colours and leaves the fourth component at 1.
        EXPECT_FLOAT_EQ(diffuse[3], 1) << c.animator;
        EXPECT_EQ(light->Desc().ambient[0], 0) << c.animator;
    }
}

TEST_F(ActiveLights, PulsesDrawTheirIntervalFromTheSyncedGeneratorAndNothingElse)
{
    // An interval of 2 seconds give or take 1, so from 10000 the next pulse falls between 11000
    // and 13000. The fixed one needs no draw and comes at 13000 exactly.
    const eLightView* spread = Add("{radius 5} {pulseperiod 2 1}", Vec3(0, 0, 0));
    const eLightView* fixed = Add("{radius 5} {pulseperiod 3}", Vec3(1, 0, 0));
    const eLightView* never = Add("{radius 5} {pulseperiod 0 2}", Vec3(2, 0, 0));
    // Random channels and timer spreads draw from each light's own phase.
    Add("{radius 5} {animator {timer {mode loop} {duration 1 0.5}} {visibility {linear {min 0 1} {max 1}}}}",
        Vec3(3, 0, 0));
    // Both phases are noted before the first `Quant`, because a pulse gives its light a new one.
    const uint32_t neverPhase = never->Phase();
    const uint32_t spreadPhase = spread->Phase();

    const xRnd::eInstalled synced(xRnd::synced);
    const uint32_t before = xRnd::synced.count;
    Quant();  // both pulse now
    // One draw for two pulses: it belongs to the interval with a spread. More would mean that
    // phases or animator channels had drawn from the synchronised generator, too.
    EXPECT_EQ(xRnd::synced.count, before + 1);
    EXPECT_EQ(fixed->NextPulse(), 13000u);
    EXPECT_GE(spread->NextPulse(), 11000u);
    EXPECT_LE(spread->NextPulse(), 13000u);
    EXPECT_NE(spread->Phase(), spreadPhase);
    // Earlier than 11000, the soonest either light can pulse again.
    eQuantImpl::current = 10500;
    Quant();  // none is due
    EXPECT_EQ(xRnd::synced.count, before + 1);
    // The latest time the spread interval can reach, so a second draw is certain whatever the
    // first one gave.
    eQuantImpl::current = 13000;
    Quant();  // both again
    EXPECT_EQ(xRnd::synced.count, before + 2);
    // Whatever generator the lights use during a `Quant`, the one installed before it must be back
    // in force afterwards.
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);

    // A value of 0 never pulses, whatever its spread.
    EXPECT_EQ(never->NextPulse(), 0u);
    EXPECT_EQ(never->Phase(), neverPhase);
}

TEST_F(ActiveLights, ALightWhoseTimerRanOutLeavesUnlessItPulses)
{
    eLightView* once = Add("{radius 5} {animator {timer {duration 1}}}", Vec3(0, 0, 0));
    // The first `Quant` pulses it at 10000, so the next pulse is due at 14000. Its timer of 1
    // second has run out by 12000.
    eLightView* pulsing = Add("{radius 5} {pulseperiod 4} {animator {timer {duration 1}}}", Vec3(1, 0, 0));
    Quant();
    EXPECT_EQ(Listed().size(), 2u);
    eQuantImpl::current = 12000;
    Quant();
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(once->Animating());
    EXPECT_EQ(once->Light().index, -1);
    // Out of the list yet still in the pool: it must keep its slot, or no later `Quant` would
    // reach it to restart it.
    EXPECT_TRUE(pulsing->Light().Active());
    eQuantImpl::current = 14000;  // the next pulse restarts it
    Quant();
    EXPECT_THAT(Listed(), testing::ElementsAre(&pulsing->Light()));
}

TEST_F(ActiveLights, ASpotShiningIntoTheEyeBlindsTheViewer)
{
    std::vector<eRGBAColor> blinds;
    // The hook's lambda captures nothing and reaches the vector through this static pointer, which
    // is set afresh on each run.
    static std::vector<eRGBAColor>* seen;
    seen = &blinds;
    const xView::eBlindHook saved = xView::blindHook;
    xView::blindHook = [](const eRGBAColor& c) { seen->push_back(c); };

    Matrix34 up = Placed(Vec3(0, 0, 10));  // X axis to the eye, 90 above
    up.AxisX() = Vec3(0, 0, 1);
    up.AxisZ() = Vec3(1, 0, 0);
    Add("{type spot} {angle 30} {radius 200} {animator {visibility 0.25}}", up);
    Matrix34 off = up;
    // 10 degrees is less than half the spot's angle of 30, yet this light must not blind: having
    // the eye inside the cone is not enough, the axis has to point closer to it.
    const float tilt = 10 * kDegree;
    off.AxisX() = Vec3(std::sin(tilt), 0, std::cos(tilt));
    Add("{type spot} {angle 30} {radius 200}", off);
    Quant();
    // Restored before the checks, as a failed `ASSERT` leaves the test at once and the hook would
    // go on pointing at a dead vector.
    xView::blindHook = saved;

    ASSERT_EQ(blinds.size(), 1u);
    // Visibility 0.25 puts channel 4 near 63, and 255 * 63 / 512 is cut down to 31. Four times
    // that is 124.
    EXPECT_NEAR(blinds[0].r, 4 * 31, 1);  // diffuse 31/255, four times
    EXPECT_EQ(blinds[0].a, 255);
}

TEST_F(ActiveLights, ThePoolReusesFreedSlotsAndThenGrowsWithAWarning)
{
    std::vector<std::unique_ptr<eLightView>> lights;
    for (int i = 0; i < 1024; ++i) {
        lights.push_back(std::make_unique<eLightView>());
        lights.back()->Animation(5);
    }
    xView::eActiveLights& pool = *xView::eActiveLights::Get();
    lights[3]->Animation(1);  // already in: no second record
    EXPECT_EQ(pool.Live(), 1024u);
    // This takes the light out of the pool though the object lives on, leaving slot 7 as the
    // single free one.
    lights[7]->Animation(2);
    EXPECT_EQ(lights[7]->Light().index, -1);
    EXPECT_EQ(pool[7].light, nullptr);

    xTest::eConsoleCapture console;
    auto extra = std::make_unique<eLightView>();
    extra->Animation(5);
    EXPECT_EQ(extra->Light().index, 7);
    EXPECT_EQ(pool.Size(), 1024u);
    EXPECT_EQ(console.Text(), "");

    // The pool is full again, with `extra` in slot 7, so this light forces the growth by 512 and
    // gets the first new slot, 1024.
    lights.push_back(std::make_unique<eLightView>());
    lights.back()->Animation(5);
    EXPECT_EQ(pool.Size(), 1536u);
    EXPECT_EQ(lights.back()->Light().index, 1024);
    EXPECT_THAT(console.Text(),
                StartsWith("eLinearPool<xView::eActiveLight, unsigned long> was resized from 1024 to 1536"));

    // A light that goes leaves its slot.
    lights.pop_back();
    // 1023 of the first lights and `extra` remain.
    EXPECT_EQ(pool.Live(), 1024u);
}

// Compacted, the lights still in the pool fill the freed slots from the end,
// each light's index following it, and the blocks past them go; a light that
// leaves afterwards frees its new slot.
TEST_F(ActiveLights, OptimizeMovesTheLastLightsIntoTheFreedSlots)
{
    std::vector<std::unique_ptr<eLightView>> lights;
    for (int i = 0; i < 1600; ++i) {
        lights.push_back(std::make_unique<eLightView>());
        lights.back()->Animation(5);
    }
    xView::eActiveLights& pool = *xView::eActiveLights::Get();
    // 1024 slots, then 512 more, and a third block for the last 64 lights.
    EXPECT_EQ(pool.Blocks(), 3u);
    // Every second light leaves, so the 800 that stay hold the odd slots up to 1599.
    for (int i = 0; i < 1600; i += 2)
        lights[size_t(i)]->Animation(2);
    EXPECT_EQ(pool.Live(), 800u);
    pool.Optimize();
    EXPECT_EQ(pool.Count(), 800u);
    // 800 used and 224 free make up the 1024 slots of the one block left.
    EXPECT_EQ(pool.Avail(), 224u);
    EXPECT_EQ(pool.Blocks(), 1u);
    // The 400 lights from slots 801 to 1599 have to move into the even slots below 800. Index and
    // record must agree both ways, or a light would later free another's slot.
    for (int i = 1; i < 1600; i += 2) {
        const int32_t index = lights[size_t(i)]->Light().index;
        ASSERT_GE(index, 0) << i;
        ASSERT_LT(index, 800) << i;
        EXPECT_EQ(pool[uint32_t(index)].light, &lights[size_t(i)]->Light()) << i;
    }
    // Its first slot lay in a block that is gone, so leaving works only through the index it was
    // given by the move.
    lights[1599]->Animation(2);
    EXPECT_EQ(pool.Live(), 799u);
    // The 800 lights that had left already are destroyed here as well and must not be counted out
    // twice.
    lights.clear();
    EXPECT_EQ(pool.Live(), 0u);
}

}  // namespace
