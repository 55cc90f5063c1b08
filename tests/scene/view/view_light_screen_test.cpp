// Two torches on an entity's bones lighting a floor, as the GL back end
// draws it: the scene's active lights list them for the frame, the floor's
// vertices are lit on the CPU by the frame's ground lights and a dim main
// light, and the camera looks straight down on it.
#include <gtest/gtest.h>

#include <string>

#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/view/view_active_lights.h"
#include "scene/view/view_light.h"
#include "test_paths.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/lit_floor.h"
#include "tests/support/screen_compare.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

using namespace xRender;
using xTest::Near;

constexpr uint32_t kSize = xTest::kFloorScreen;

// A torch of the colour (0xRRGGBB) on a new bone of the skeleton at the
// place, 4 above it by its offset; lit and in the scene's active lights.
void Torch(eSkeleton& skeleton, const Vec3& at, uint32_t colour)
{
    xTest::eTextReader r("{radius 50} {radius0 6} {intensity 2} {effectonground} {offset 0 0 4}"
                         "{animator {highlight " + std::to_string(colour) + "}}");
    eLightView torch;
    torch.Load(r.reader);
    auto* view = static_cast<eLightView*>(torch.GetInstance(torch.GetCopyFlags()));
    auto* bone = new xBone::eBone;
    bone->LinkTo(&skeleton);
    Matrix34 place = Matrix34::ID;
    place.Position() = at;
    bone->MatrixBase(place);
    bone->AddView(view);
    view->Animation(5);
}

TEST(LightScreen, TwoTorchesLightTheFloor)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const xTest::eThrowingHandlerGuard guard;
    const uint32_t savedClock = eQuantImpl::current;
    eQuantImpl::current = 10000;
    const xLight::eDesc savedMain = *xLight::Get(xLight::LIGHT_MAIN);
    xLight::Direction(Vec3(0, 0, -1));
    xLight::Diffuse(eRGBAColor(40, 40, 50, 255));

    {
        xTest::eSceneFixture scene;
        const xTest::eLookDown look(Vec3(0, 0, 0));
        // The far plane beyond the floor, which lies at the look-at point.
        cameraPerspective->FarZOverride(400);
        cameraPerspective->Update(nullptr);
        xEntity::eEntity entity;
        eSkeleton skeleton;
        skeleton.Owner(&entity);
        Torch(skeleton, Vec3(-40, -25, 0), 0xFFA040);  // a warm torch
        Torch(skeleton, Vec3(35, 30, 0), 0x60C0FF);    // a cold one
        xView::eActiveLights::Get()->Quant();
        ASSERT_EQ(xLight::visibles.size(), 2u);

        xTest::DrawLitFloor();
        const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
        // Under the warm torch within radius0: twice its diffuse (255/512 of
        // the animator's colour each) and the main light, on the grey.
        EXPECT_TRUE(Near(xTest::UnderFloor(shot, -40, -25), 230, 155, 87));
        // Beyond both radii only the main light.
        EXPECT_TRUE(Near(xTest::UnderFloor(shot, 90, -90), 31, 31, 39));
        EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/light_views.png",
                                         "light_views"));
    }
    *xLight::Get(xLight::LIGHT_MAIN) = savedMain;
    xLight::UpdateHighlights();
    eQuantImpl::current = savedClock;
}

}  // namespace
