// Previews: what a description gives them, the render lights they make,
// and a render with the state it sets while the entity draws itself and
// puts back after.
#include "features/preview.h"

#include <gtest/gtest.h>

#include <string>

#include "chassis_fixture.h"
#include "features/internal/preview_light.h"
#include "platform/render_recorder.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/paint_targets.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/sprite/target.h"
#include "rix/service.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_raw_id.h"
#include "support/console_capture.h"
#include "support/fuzz_seed.h"
#include "test_paths.h"
#include "support/sdl_text.h"

namespace {

using namespace xEntity::xPreview;

// What the render had in force while a bone drew.
struct eSeen {
    // Counts the draws; the other fields describe the last one. Several defaults, such as shadow
    // -1 and haze on, differ from what the tests expect, so a bone that was not drawn cannot pass
    // by chance.
    int draws = 0;
    xRender::eCamera* camera = nullptr;
    float fov = 0;
    int shadow = -1;
    bool haze = true;
    uint32_t targets = 0;
    size_t lights = 0;
    std::vector<uint16_t> effectives;
    int contextLayers = 0;
};

// Draws nothing and notes the render's global state instead. It has to do so inside Render,
// because that state is put back before the preview call returns to the test.
class eProbeBone : public xBone::eBone {
public:
    explicit eProbeBone(eSeen* seen) : seen_(seen) {}
    void Render() override
    {
        ++seen_->draws;
        seen_->camera = xRender::cameraPerspective;
        seen_->fov = xRender::cameraPerspective->FOV();
        seen_->shadow = xRender::xShadow::type;
        seen_->haze = xRender::haze.Enable();
        seen_->targets = xRender::paintTargets;
        seen_->lights = xRender::xLight::visibles.size();
        // The pointer may be null, which is noted as an empty list. The indices are copied, since
        // the pointer is null again once the preview is done.
        seen_->effectives = xRender::xLight::effectives ? xRender::xLight::effectives->indices : std::vector<uint16_t>{};
        seen_->contextLayers = int(xRender::eContext::Current()->Operations().size());
    }

private:
    eSeen* seen_;
};

// An entity whose only bone is the probe, and a target to render it into. A test gives the entity
// its previews by calling Previews, or leaves it without any.
class PreviewFixture : public ::testing::Test {
protected:
    PreviewFixture()
    {
        xFeaturesTest::StartModulesOnce();
        xRender::dev->Init();
        target.Create({128, 128}, xRender::eTarget::T_COLOR | xRender::eTarget::T_DEPTH);
        auto* skeleton = new eSkeleton;
        (new eProbeBone(&seen))->LinkTo(skeleton);
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        // This name is what the warning about a missing preview quotes.
        entity.RawId(xEntity::xRaw::eId("knight"));
    }

    // Adds a "preview" extender to the entity and loads it from text as a description would be
    // loaded. The tests use the returned pointer without deleting it.
    ePreviewExtender* Previews(const std::string& text)
    {
        auto* extender = static_cast<ePreviewExtender*>(entity.ExtenderCreate("preview"));
        xTest::eTextReader in(text);
        xRix::xService::Load(extender, in.reader);
        return extender;
    }

    xTest::eThrowingHandlerGuard errors;
    // Members are built in this order and destroyed in reverse, so the device is there before the
    // target and the entity and is still there when they go.
    xRender::eHeadlessDevice headless;
    xRender::eTarget target;
    xFeaturesTest::eOpenEntity entity;
    eSeen seen;
};

TEST_F(PreviewFixture, ADescriptionFillsItsPreviewsAndTheRestKeepTheDefaults)
{
    ePreviewExtender* extender =
        Previews("{\"Front\" {camera {origin 1 2 3} {fov 30}} {lights {\"key\" {type \"spot\"} {angle 60}} {\"fill\"}}}"
                 "{\"side\"}");
    EXPECT_EQ(extender->Options(), 15u);
    ASSERT_EQ(extender->previews.Size(), 2);
    // Stored as "Front" and found as "FRONT": tags are matched without regard to case.
    const ePreview* front = extender->previews.FindTag("FRONT");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->camera.origin, Vec3(1, 2, 3));
    // The text gives no lookat, so this is the default, as angle0 is below. A field left out does
    // not disturb the ones beside it.
    EXPECT_EQ(front->camera.lookat, Vec3(1, 0, 0));
    EXPECT_EQ(front->camera.fov, 30.0f);
    // The "fill" light has a name and no fields, and still counts as a light.
    ASSERT_EQ(front->lights.Size(), 2);
    const auto* key = static_cast<const eLight*>(front->lights.Item(0));
    EXPECT_EQ(key->type, eLight::spot);
    EXPECT_EQ(key->angle, 60.0f);
    EXPECT_EQ(key->angle0, 45.0f);
    const ePreview* side = extender->previews.FindTag("side");
    ASSERT_NE(side, nullptr);
    // A preview that is only a name is complete, with the default camera and no lights.
    EXPECT_EQ(side->camera.fov, 45.0f);
    EXPECT_EQ(side->lights.Size(), 0);
}

// Runs LightDesc over one light of each kind and compares the whole result, including the fields
// that a kind does not use and that are expected to be zero.
TEST_F(PreviewFixture, EachLightKindGivesItsRenderLight)
{
    const float pi = 3.14159265f;
    eLight directional;
    // A zero vector cannot be normalised; the expected result is the fallback (0, 0, 1).
    directional.direction = Vec3(0, 0, 0);
    directional.intensity = 2;
    // Alpha is 0 on purpose: the loop below expects a diffuse alpha of 1 for each light whatever
    // its colour says. The 51 should arrive as 51 / 255 = 0.2.
    directional.diffuse = eRGBAColor(255, 0, 51, 0);
    directional.ambient = eRGBAColor(0, 102, 0, 255);
    eLight point;
    point.type = eLight::point;
    point.position = Vec3(1, 2, 3);
    point.radius0 = 4;
    eLight spot;
    spot.type = eLight::spot;
    // Length 5, so the normalised direction is (0, 0.6, 0.8).
    spot.direction = Vec3(0, 3, 4);
    const struct {
        const char* what;
        // A reference to one of the lights above, which therefore have to be filled in before the
        // table is used.
        const eLight& light;
        Vec3 direction;
        Vec3 position;
        float radius0, radius, intensity, angle, angle0;
    } cases[] = {
        {"a directional light without a direction", directional, Vec3(0, 0, 1), Vec3(0, 0, 0), 0, 0, 2, 0, 0},
        {"a point light", point, Vec3(0, 0, 0), Vec3(1, 2, 3), 4, 10000, 1, 0, 0},
        {"a spot light at the default angles", spot, Vec3(0, 0.6f, 0.8f), Vec3(0, 0, 0), 0, 10000, 1, pi / 2,
         pi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const xRender::xLight::eDesc desc = xInternal::LightDesc(c.light);
        EXPECT_EQ(desc.type, c.light.type);
        // Compares by the length of the difference, because normalising leaves rounding errors.
        EXPECT_NEAR((desc.direction - c.direction).Norm(), 0, 1e-6f);
        EXPECT_EQ(desc.position, c.position);
        EXPECT_EQ(desc.radius0, c.radius0);
        EXPECT_EQ(desc.radius, c.radius);
        EXPECT_EQ(desc.intensity, c.intensity);
        // Lights are described in degrees and rendered in radians: the spot's default 90 and 45
        // become pi / 2 and pi / 4.
        EXPECT_NEAR(desc.angle, c.angle, 1e-6f);
        EXPECT_NEAR(desc.angle0, c.angle0, 1e-6f);
        EXPECT_EQ(desc.diffuse[3], 1.0f);
    }
    const xRender::xLight::eDesc desc = xInternal::LightDesc(directional);
    EXPECT_NEAR(desc.diffuse[0], 1.0f, 1e-6f);
    EXPECT_NEAR(desc.diffuse[2], 0.2f, 1e-6f);
    EXPECT_NEAR(desc.ambient[1], 0.4f, 1e-6f);
    EXPECT_NEAR(desc.ambient[3], 1.0f, 1e-6f);
}

// Covers both ways to have no preview, no extender at all and an extender without that name. With
// the default turned off, each returns false in silence.
TEST_F(PreviewFixture, WithoutPreviewsOrTheDefaultNothingIsDrawnOrSaid)
{
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(Render(&entity, &target, "front", false));
    Previews("{\"side\"}");
    EXPECT_FALSE(Render(&entity, &target, "front", false));
    EXPECT_EQ(seen.draws, 0);
    EXPECT_EQ(capture.Text(), "");
}

// Sets the global state to values the preview must change, looks at what the bone saw, then checks
// that the earlier values are back.
TEST_F(PreviewFixture, ARenderSetsItsCameraLightsAndStateAndPutsTheRenderBack)
{
    Previews("{\"front\" {camera {origin 0 -10 5} {lookat 0 0 0} {fov 60}} {lights {\"a\"} {\"b\" {type \"point\"}}}}");
    xRender::eCamera* before = xRender::cameraPerspective;
    // Haze and shadow type are global and would carry over into later tests, so both are saved
    // here and restored at the end.
    const xRender::eHaze savedHaze = xRender::haze;
    const int savedShadow = xRender::xShadow::type;
    // Differs from the 0 expected during the render, so both the change and the return to 2 can be
    // seen.
    xRender::xShadow::type = 2;
    xRender::haze.Enable(true);
    const size_t lights = xRender::xLight::visibles.size();

    EXPECT_TRUE(Render(&entity, &target, "Front", false));
    EXPECT_EQ(seen.draws, 1);
    // The preview uses a camera of its own; the global one is not moved but replaced for the time
    // of the draw.
    EXPECT_NE(seen.camera, before);
    // The text's 60 degrees in radians, about 1.047.
    EXPECT_NEAR(seen.fov, 60 * 0.017453292f, 1e-6f);
    EXPECT_EQ(seen.shadow, 0);
    EXPECT_FALSE(seen.haze);
    EXPECT_EQ(seen.targets, 4u);
    // Exactly the two lights of the preview, so lights visible before the call do not reach the
    // picture.
    EXPECT_EQ(seen.lights, 2u);
    EXPECT_EQ(seen.effectives, (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(seen.contextLayers, 3);

    EXPECT_EQ(xRender::cameraPerspective, before);
    EXPECT_EQ(xRender::xShadow::type, 2);
    EXPECT_TRUE(xRender::haze.Enable());
    // Null again after the render, so nothing is left pointing at the preview's list of light
    // indices.
    EXPECT_EQ(xRender::xLight::effectives, nullptr);
    EXPECT_EQ(xRender::xLight::visibles.size(), lights);
    EXPECT_EQ(xRender::paintTargets, 0u);
    xRender::xShadow::type = savedShadow;
    xRender::haze = savedHaze;
}

// The return value tells whether the entity's own preview was used, not whether anything was
// drawn: here it is false and the bone has drawn once.
TEST_F(PreviewFixture, AMissingPreviewWithTheDefaultWarnsAndDrawsTheDummy)
{
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(Render(&entity, &target, "portrait", true));
    EXPECT_NE(capture.Text().find("Can't find entity preview for entity \"knight\", rendering default view"),
              std::string::npos)
        << capture.Text();
    EXPECT_EQ(seen.draws, 1);
    EXPECT_NEAR(seen.fov, 45 * 0.017453292f, 1e-6f);
    // The three lights of the dummy, whose own fields are checked below.
    EXPECT_EQ(seen.lights, 3u);
    const ePreviewDummy& dummy = ePreviewDummy::The();
    EXPECT_EQ(dummy.name, eTag("preview_dummy"));
    ASSERT_EQ(dummy.lights.Size(), 3);
    EXPECT_EQ(static_cast<const eLight*>(dummy.lights.Item(0))->ambient, eRGBAColor(127, 127, 127, 255));
    EXPECT_EQ(static_cast<const eLight*>(dummy.lights.Item(2))->type, eLight::point);
}

// Loads the corpus file through the same path as the other tests, which shows that the seed is a
// complete description and not one rejected early.
TEST_F(PreviewFixture, TheFuzzSeedLoadsItsPreviewsWhole)
{
    ePreviewExtender* extender = Previews(xTest::FuzzSeed(VARN_TEST_DATA, "corpus_feature_sets", "preview.blk"));
    ASSERT_EQ(extender->previews.Size(), 2);
    const ePreview* portrait = extender->previews.FindTag("portrait");
    ASSERT_NE(portrait, nullptr);
    // The light of an unknown kind is counted as well: it is kept, not dropped.
    ASSERT_EQ(portrait->lights.Size(), 3);
    const auto* key = static_cast<const eLight*>(portrait->lights.Item(0));
    EXPECT_EQ(key->type, eLight::spot);
    EXPECT_EQ(xInternal::LightDesc(*key).direction, Vec3(0, 0, 1));
    // An unknown kind keeps the one it had.
    EXPECT_EQ(static_cast<const eLight*>(portrait->lights.Item(2))->type, eLight::directional);
}

}  // namespace
