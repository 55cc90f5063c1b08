// The sprite shape's road on the recording device with a real texture: two
// flows whose texture lies in the bitmap group "add" are depth-sorted
// together through the sorting stripe into the alpha layer; a texture
// outside the group is batched by texture instead, with its warning.
#include <gtest/gtest.h>

#include "flowfx/manager.h"
#include "flowfx/shape_sprite.h"
#include "flowfx/view.h"
#include "loombase/quant.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/scene/scene.h"
#include "spark_texture.h"
#include "start_once.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"

namespace xParticleFlow {
namespace {

// Members are built from top to bottom, so the device and the textures exist before the scene and
// before any flow is loaded. The destructor's body releases views, scene, queues and sprite mesh
// in turn, while the device is still there.
struct SpriteRoad : ::testing::Test {
    static void SetUpTestSuite() { xTestSupport::StartModulesOnce(); }
    SpriteRoad()
    {
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
        // The clock and the step are fixed by hand, so what a Quant does in these cases doesn't
        // depend on real time.
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.05f;
        // Both operations must be in the context before Frame runs, because it looks them up by
        // these ids and uses the results directly.
        context.Add(xRender::eOperationId("sprite.batching"), xRender::OP_NONE);
        context.Add(xRender::eOperationId("sorting.stripe"), xRender::OP_NONE);
    }
    ~SpriteRoad() override
    {
        for (eView* view : views)
            ReleaseReference(view);
        scene.Destroy();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
    }

    // Loads a flow from text, starts it and keeps the view for the destructor to release. The
    // views stay alive through the case, so several emitters are painted in one frame.
    void Emitter(const string& text)
    {
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        view->Animation(1);
        views.push_back(view);
    }
    // One frame's paint into the context, and its two operations run.
    void Frame()
    {
        // The context is on the stack only for the paint, so the sprites meet its operations
        // there. The operations run after the Pop, and the layer queues are read only once both
        // have been processed.
        context.Push();
        eManager::SE_Find()->Paint();
        xRender::eContext::Pop();
        context.Operation(xRender::eOperationId("sprite.batching"))->Process();
        context.Operation(xRender::eOperationId("sorting.stripe"))->Process();
    }
    // The vertices queued in the layer, all primitives together.
    static int Vertices(const xRender::eLayerId& layer)
    {
        // Sums over the queue because the sprites may be spread over more than one primitive; the
        // total is the same however they are divided.
        int sum = 0;
        for (const xRender::ePrimitive* p : xRender::LayerQueue(layer))
            sum += p->vertexCount;
        return sum;
    }

    xRender::eHeadlessDevice headless;
    xTestSupport::eSparkTextures textures;
    xScene::eScene scene;
    xRender::eContext context;
    std::vector<eView*> views;
    const xTest::eLookDown look{Vec3(0, 0, 0)};
};

TEST_F(SpriteRoad, TwoFlowsOfAGroupedTextureAreSortedTogetherIntoTheAlphaLayer)
{
    xTest::eConsoleCapture capture;
    // Both emitters use the same texture and blend mode, which lets their sprites be sorted with
    // each other.
    const string shape = "{\"shape.sprite\" {sprite \"/tex/Spark\"} {blend_mode ADD}}";
    Emitter("{birth {limit 5}} {init {\"effect.move\" {x 0 10} {y 0 10}}} {common " + shape + "}");
    Emitter("{birth {limit 3}} {offset 4 0 0} {init {\"effect.move\" {z 5 4}}} {common " + shape + "}");
    // The capture was opened before the emitters because the warning comes while a flow loads. Its
    // absence shows that the texture was found in the group.
    EXPECT_EQ(capture.Text().find("alphasort"), string::npos) << capture.Text();
    eManager::SE_Find()->Quant();
    Frame();
    EXPECT_EQ(eManager::SE_Find()->GetDump(), "(vis/total): 8 / 8");
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ENTITY).empty());
    ASSERT_FALSE(xRender::LayerQueue(xRender::L_ALPHA).empty());
    // 5 + 3 = 8 particles with four vertices each make 32.
    EXPECT_EQ(Vertices(xRender::L_ALPHA), 8 * 4);
    // A multiple of four in each primitive means that no sprite is split between two of them.
    for (const xRender::ePrimitive* p : xRender::LayerQueue(xRender::L_ALPHA))
        EXPECT_EQ(p->vertexCount % 4, 0);
}

TEST_F(SpriteRoad, ATextureOutsideTheGroupIsBatchedByTextureAndSaysItCannotBeSorted)
{
    xTest::eConsoleCapture capture;
    Emitter("{birth {limit 4}} {common {\"shape.sprite\" {sprite \"/tex/Smoke\"} {blend_mode ADD}}}");
    Emitter("{birth {limit 2}} {common {\"shape.sprite\" {sprite \"/tex/Smoke\"} {blend_mode ADD}}}");
    // The text asks for "/tex/Smoke", but the message carries the name in lower case.
    EXPECT_NE(capture.Text().find("shape.sprite: Bitmap \"/tex/smoke\" not found in bitmap group \"add\", unable to do "
                                  "alphasort."),
              string::npos)
        << capture.Text();
    eManager::SE_Find()->Quant();
    Frame();
    // One texture: one group of the batching, one primitive.
    ASSERT_EQ(xRender::LayerQueue(xRender::L_ALPHA).size(), 1u);
    // The 4 + 2 sprites of two separate flows share this primitive: 6 * 4 = 24 vertices.
    EXPECT_EQ(xRender::LayerQueue(xRender::L_ALPHA)[0]->vertexCount, 6 * 4);
}

}  // namespace
}  // namespace xParticleFlow
