// The view classes: sprite turning and animation by day and night, poly
// views by level of detail, levels chosen by distance, the light's blind.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/light/light.h"
#include "scene/view/view_light.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_render_info.h"
#include "scene/view/view_sprite.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/sdl_text.h"

namespace {

// Turn takes radians and Angle answers in degrees, so the tests convert with one rounded figure,
// 57.29578 degrees to the radian.
constexpr float kRadiansPerDegree = 1.0f / 57.29578f;

TEST(SpriteView, TurnChangesTheHeadingOnlyPastAThousandthOfADegree)
{
    // Only a view with a sprite turns.
    xTest::eTextReader r("{sprite \"flag\"} {orientation normal}");
    eSpriteView view;
    view.Load(r.reader);
    view.Turn(10 * kRadiansPerDegree);
    ASSERT_NEAR(view.Angle(), 10, 1e-4f);
    // The angle is read back instead of taken as 10, since the conversion may leave a rounding
    // error that the small changes below must not include.
    const float start = view.Angle();
    struct eCase {
        float change;  // degrees
        bool turns;
    } const cases[] = {{0.0005f, false}, {-0.0009f, false}, {0.01f, true}, {-0.5f, true}};
    for (const eCase& c : cases) {
        // A fresh copy for each case keeps the changes from adding up. Turn takes the new heading,
        // not a step: start + 0.0005 lies within 0.001 degrees and is refused, start + 0.01 is
        // taken.
        eSpriteView turned = view;
        turned.Turn((start + c.change) / 57.29578f);
        EXPECT_EQ(turned.Angle() != start, c.turns) << c.change;
    }
}

TEST(SpriteView, BillboardsDoNotTurn)
{
    xTest::eTextReader r("{orientation billboard}");
    eSpriteView view;
    view.Load(r.reader);
    ASSERT_EQ(view.Orientation(), eSpriteView::O_BILLBOARD);
    view.Turn(1);
    EXPECT_EQ(view.Angle(), 0);
}

TEST(SpriteView, NightOnlySpritesDoNotAnimateByDay)
{
    // Rows with 5 animate unless the view is night-only and it is day. The rows with 2 and 4 do
    // not animate although the light would allow it.
    struct eCase {
        bool nightOnly;
        bool day;
        int bits;
        bool animating;
    } const cases[] = {
        {false, true, 5, true},  {true, true, 5, false}, {true, false, 5, true},
        {true, true, 1, false},  {true, false, 2, false}, {false, true, 4, false},
    };
    // The flag is shared by the whole process and must be put back. The loop uses EXPECT, not
    // ASSERT, so a failed row cannot return before the restore.
    const bool saved = xRender::xLight::dayLight;
    for (const eCase& c : cases) {
        xRender::xLight::dayLight = c.day;
        eSpriteView view;
        view.Flag(eSpriteView::F_NIGHT_ONLY, c.nightOnly);
        view.Animation(c.bits);
        EXPECT_EQ(view.Animating(), c.animating) << c.nightOnly << c.day << c.bits;
    }
    xRender::xLight::dayLight = saved;
}

TEST(PolyView, DrawnAtItsLevelOrCoarserWhenLast)
{
    // The first field is the level number, the second its distance. The level 0 entry is there so
    // that index and level agree; the loop starts at 1.
    const xView::xLod::eInfo levels[] = {{0, 0}, {1, 50}, {2, 120}, {3, 300}};
    struct eCase {
        const char* block;
        bool drawn[4];  // at no level record, levels 1, 2, 3
    } const cases[] = {
        {"", {true, true, true, true}},
        {"{lod 1}", {false, true, false, false}},
        {"{lod 1 last}", {false, true, true, true}},
        {"{lod 2}", {false, false, true, false}},
    };
    for (const eCase& c : cases) {
        xTest::eTextReader r(c.block);
        ePolyView view;
        view.Load(r.reader);
        // Without a level record a view bound to a level is not drawn, even with last. For {lod 1
        // last} level 3 is coarser than 1 and draws; plain {lod 1} draws at level 1 alone.
        EXPECT_EQ(view.DrawnAt(nullptr), c.drawn[0]) << c.block;
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(view.DrawnAt(&levels[i]), c.drawn[i]) << c.block << " at " << i;
    }
    // The level 0 record stands for no level.
    xTest::eTextReader r("{lod 1 last}");
    ePolyView view;
    view.Load(r.reader);
    EXPECT_FALSE(view.DrawnAt(&xView::xLod::level0));
}

TEST(PolyView, AnimatedMeshAsksForItsOwnVertices)
{
    ePolyView view;
    EXPECT_TRUE(view.Active() && view.Flag(eView::F_SHADOW_CASTER) && view.Flag(eView::F_SHADOW_RECEIVER));
    EXPECT_EQ(view.GetCopyFlags(), 1u);
    view.Flag(ePolyView::F_ANIMATED_MESH, true);
    EXPECT_EQ(view.GetCopyFlags(), 5u);
}

TEST(Lod, LevelsByDistanceAndQuality)
{
    // Levels at 50 ("nogetshadow") and 120 ("off"), flags carried on.
    const xView::xLod::eControl control = {{0x401, 50}, {0x502, 120}};
    // Select gives the last entry whose distance is reached, the limit included: 50 and 119.9 both
    // give control[0]. Quality 1 moves one entry further, so 30 gives control[0] and 60
    // control[1]; at 500 the last entry stays.
    struct eCase {
        float distance;
        int quality;
        const xView::xLod::eInfo* level;
    } const cases[] = {
        {30, 0, &xView::xLod::level0}, {50, 0, &control[0]},  {119.9f, 0, &control[0]}, {500, 0, &control[1]},
        {30, 1, &control[0]},          {60, 1, &control[1]},  {500, 1, &control[1]},
    };
    // Addresses are compared: Select must point into the list it is given, which has to outlive
    // the result.
    for (const eCase& c : cases)
        EXPECT_EQ(xView::xLod::Select(control, c.distance, c.quality), c.level) << c.distance << " " << c.quality;
    EXPECT_EQ(xView::xLod::Select({}, 10, 1), &xView::xLod::level0);
}

TEST(Lod, EntitiesWithoutAClassAreNeverHidden)
{
    EXPECT_EQ(xView::xLod::Get(nullptr), nullptr);
    EXPECT_EQ(xView::xLod::GetInfo(nullptr), nullptr);
    EXPECT_EQ(xView::currentLOD, nullptr);
    EXPECT_EQ(xView::xLod::level0.flags & xView::xLod::LF_OFF, 0u);
}

TEST(RenderInfo, OverrideDefaultsToNoLayerAndFullColour)
{
    const xView::eRenderInfo info;
    EXPECT_EQ(info.layer, xRender::L_NONE);
    EXPECT_EQ(info.color, eRGBAColor(255, 255, 255, 255));
    EXPECT_EQ(info.mark, 0xFFFFFFFFu);
    EXPECT_EQ(info.flags, 0u);
}

// Records what reaches the blind effect; the camera is given back.
class LightBlind : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda captures nothing and reaches the list because blinds is static. For the same
        // reason the list outlives each test and must be emptied before the next.
        xView::blindHook = [](const eRGBAColor& c) { blinds.push_back(c); };
        blinds.clear();
    }
    void TearDown() override { xView::blindHook = nullptr; }

    static std::vector<eRGBAColor> blinds;

private:
    // A 90-degree camera 100 above the origin, looking straight down.
    xTest::eLookDown look_{Vec3(0, 0, 0)};
};
std::vector<eRGBAColor> LightBlind::blinds;

// A bone at (0, 0, 10) whose X axis points along dir.
Matrix34 BoneFacing(const Vec3& dir)
{
    // The array holds three axes and then the position at 9 to 11. Y and Z stay those of the
    // identity, so with dir (0, 0, 1) X and Z coincide and the matrix is no rotation.
    Matrix34 m = Matrix34::ID;
    m.e[0] = dir.x, m.e[1] = dir.y, m.e[2] = dir.z;
    m.e[9] = 0, m.e[10] = 0, m.e[11] = 10;
    return m;
}

TEST_F(LightBlind, SpotPointingAtTheEyeBlindsWithFourTimesItsColour)
{
    eLightView light;
    light.LightType(eLightView::LT_SPOT);
    light.Desc().radius = 200;
    // Times four, red becomes 1.0 and gives 255, green 0.4 and gives 102, blue 4.0, which is cut
    // to 255.
    light.Desc().diffuse[0] = 0.25f, light.Desc().diffuse[1] = 0.1f, light.Desc().diffuse[2] = 1;
    light.BlindTest(BoneFacing(Vec3(0, 0, 1)));
    ASSERT_EQ(blinds.size(), 1u);
    // Four times the colour, less a rounding step: c + 0.99 is not exact.
    EXPECT_NEAR(blinds[0].r, 255, 1);
    EXPECT_NEAR(blinds[0].g, 102, 1);
    EXPECT_EQ(blinds[0].b, 255);  // clamped
    EXPECT_EQ(blinds[0].a, 255);

    const float off = 10 * kRadiansPerDegree;  // ten degrees off: nothing
    // The list is not cleared, so a count still at 1 means that this call added nothing.
    light.BlindTest(BoneFacing(Vec3(std::sin(off), 0, std::cos(off))));
    EXPECT_EQ(blinds.size(), 1u);
}

TEST_F(LightBlind, NoBlindFromAfarFromPointLightsOrOutsideTheView)
{
    eLightView light;
    light.LightType(eLightView::LT_SPOT);
    light.Desc().radius = 50;  // the eye is 90 away
    light.Desc().diffuse[0] = 1;
    light.BlindTest(BoneFacing(Vec3(0, 0, 1)));
    light.Desc().radius = 200;
    light.LightType(eLightView::LT_POINT);
    light.BlindTest(BoneFacing(Vec3(0, 0, 1)));
    light.LightType(eLightView::LT_SPOT);
    Matrix34 outside = BoneFacing(Vec3(0, 0, 1));
    outside.e[9] = 500;
    light.BlindTest(outside);
    EXPECT_TRUE(blinds.empty());
}

}  // namespace
