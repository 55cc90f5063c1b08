// A lamp post at night as the GL back end draws it: its lamp's light view,
// made from the lamp's effect prototype, lights the floor beneath it; a
// bullet on the lamp's volume breaks it, its light view stops and leaves
// the scene's active lights, and the floor goes dark but for the dim main
// light. The floor is lit on the CPU by the frame's ground lights, and the
// camera looks straight down on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chassis_fixture.h"
#include "features/light.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_volumes.h"
#include "scene/view/view_active_lights.h"
#include "test_paths.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/lit_floor.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/screen_compare.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"
#include "traceable/box.h"

namespace {

using namespace xRender;
using xTest::Near;

// The lamp's place on the floor (its light hangs 4 above it).
constexpr float kLampX = -30.0f;
constexpr float kLampY = -20.0f;

class LampScreen : public RepositoryTest {
protected:
    LampScreen()
    {
        xFeaturesTest::StartModulesOnce();
        // The lamp's effect: a warm ground light under its plafond.
        Write("d/Entity/LampFx_Plafond.def",
              "{entity {constrain zero} {skeleton {name \"root\"}"
              " {view light {radius 50} {radius0 6} {intensity 2} {effectonground}"
              " {animator {highlight 16752704}}}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }

    // The post: its light bone over the lamp's place, its glass and the
    // lamp's volume; its light extender reads one lamp of the effect.
    void Post()
    {
        auto* skeleton = new eSkeleton;
        for (const char* name : {"lamp_light_point1", "lamp_glass1"}) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            Matrix34 place = Matrix34::ID;
            place.Position() = Vec3(kLampX, kLampY, 4);
            bone->MatrixBase(place);
            bone->LinkTo(skeleton);
        }
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        auto* shape = new xTraceable::eBox(Vec3(1, 1, 1));
        xEntity::VolumeAdd(&entity, eTag("lamp1"))->Box(shape);
        ReleaseReference(shape);
        auto* light = static_cast<xEntity::eLightExtender*>(entity.ExtenderCreate("light"));
        xTest::eTextReader in("{lamp \"1\"} {lightfx \"lampfx\"}");
        light->Load(in.reader);
        xEntity::NC_Spawn().Send(&entity);
    }

    xScene::eScene scene;
    xFeaturesTest::eOpenEntity entity;
};

TEST_F(LampScreen, ALitLampLightsTheFloorUntilABulletBreaksIt)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(xTest::kFloorScreen, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    const uint32_t savedClock = eQuantImpl::current;
    const bool savedDayLight = xLight::dayLight;
    eQuantImpl::current = 10000;
    xLight::dayLight = false;
    const xLight::eDesc savedMain = *xLight::Get(xLight::LIGHT_MAIN);
    {
        scene.Create();
        // A dim night light from above, after the scene set its own.
        xLight::Direction(Vec3(0, 0, -1));
        xLight::Diffuse(eRGBAColor(40, 40, 50, 255));
        xLight::Ambient(eRGBAColor(0, 0, 0, 255));
        const xTest::eLookDown look(Vec3(0, 0, 0));
        cameraPerspective->FarZOverride(400);
        cameraPerspective->Update(nullptr);
        Post();

        // Lit: the lamp's light is the frame's one light.
        xView::eActiveLights::Get()->Quant();
        EXPECT_EQ(xLight::visibles.size(), 1u);
        xTest::DrawLitFloor();
        const xTest::eScreen lit = xTest::BackBufferShot(gl.Device());
        EXPECT_TRUE(Near(xTest::UnderFloor(lit, 90, 90), 31, 31, 39));
        const uint32_t under = xTest::UnderFloor(lit, kLampX, kLampY);
        EXPECT_GT((under >> 16) & 0xFF, 150u) << std::hex << under;
        EXPECT_TRUE(xTest::MatchesScreen(lit, std::string(VARN_TEST_DATA) + "/screens/features_lamps_lit.png",
                                         "features_lamps_lit"));

        // A bullet on the lamp's volume: the view stops and leaves the lights.
        xEntity::NS_Custom bullet("bullet_hit", &entity);
        bullet.SetMember(std::make_unique<xEntity::NSV_volume>(xEntity::VolumeFind(&entity, eTag("lamp1"))));
        bullet.Send();
        xView::eActiveLights::Get()->Quant();
        EXPECT_EQ(xLight::visibles.size(), 0u);
        xTest::DrawLitFloor();
        const xTest::eScreen broken = xTest::BackBufferShot(gl.Device());
        EXPECT_TRUE(Near(xTest::UnderFloor(broken, kLampX, kLampY), 31, 31, 39));
        EXPECT_TRUE(xTest::MatchesScreen(broken, std::string(VARN_TEST_DATA) + "/screens/features_lamps_broken.png",
                                         "features_lamps_broken"));
        scene.Destroy();
    }
    *xLight::Get(xLight::LIGHT_MAIN) = savedMain;
    xLight::UpdateHighlights();
    xLight::dayLight = savedDayLight;
    eQuantImpl::current = savedClock;
}

}  // namespace
