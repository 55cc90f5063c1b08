// One effect's road on the recording device: a view emits into its scene's
// pool, the manager steps the particles and paints those the camera sees,
// and the point renderer submits them as one primitive.
#include <gtest/gtest.h>

#include "flowfx/manager.h"
#include "flowfx/point_renderer.h"
#include "flowfx/view.h"
#include "loombase/quant.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_fog.h"
#include "support/camera_look_down.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "start_once.h"

namespace xParticleFlow {
namespace {

// Each test gets its own scene and a fixed quant of 0.05 s. The scene is declared after the
// device, so it is destroyed first.
struct FlowRoad : ::testing::Test {
    static void SetUpTestSuite() { xTestSupport::StartModulesOnce(); }
    FlowRoad()
    {
        // The setting is a local of the constructor, so it is in scope while the scene is created
        // but not while a test body runs.
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.05f;
    }
    ~FlowRoad() override { xRender::ClearLayers(); }

    // Creates a flow's view from its text and starts it. The caller owns a reference and must
    // release it at the end of the test.
    eView* Emitter(const string& text)
    {
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        view->Animation(1);
        return view;
    }

    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
};

TEST_F(FlowRoad, VisiblePointParticlesBecomeOnePrimitiveAndHiddenOnesNone)
{
    // The first two flows sit at the same place, so the second is hidden by its shape, where the
    // later "shape.none" wins over the point. The third is hidden by its distance from the camera.
    eView* shown = Emitter("{birth {limit 5}} {common {\"shape.point\"} {\"effect.alpha\" 0.5}}");
    eView* hidden = Emitter("{birth {limit 3}} {offset 0 0 0} {common {\"shape.point\"} {\"shape.none\"}}");
    eView* far = Emitter("{birth {limit 2}} {offset 1000 0 0} {common {\"shape.point\"}}");
    eManager* manager = eManager::SE_Find();
    ASSERT_NE(manager, nullptr);
    manager->Quant();
    // One quant is enough to emit each flow's whole limit: 5 + 3 + 2 = 10. Hidden particles still
    // count as live.
    EXPECT_EQ(manager->TotalCount(), 10);
    const xTest::eLookDown look(Vec3(0, 0, 0));
    manager->Paint();
    EXPECT_EQ(manager->VisibleCount(), 5);
    EXPECT_EQ(manager->GetDump(), "(vis/total): 5 / 10");
    ePointRenderer::Get()->Paint();
    const auto& queued = xRender::LayerQueue(xRender::L_ENTITY);
    // Painting the manager only collects the points; the renderer's own Paint queues them, so it
    // must come second.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->vertexCount, 5);
    EXPECT_EQ(queued[0]->type, D3DPT_POINTLIST);
    for (eView* view : {shown, hidden, far})
        ReleaseReference(view);
}


// A fog that covers everything or nothing, as the test says.
class eSwitchFog : public xScene::xFog::eFog {
public:
    // The position is ignored, so one switch decides for all particles at once.
    bool PositionFogged(const Vec3&) const override { return fogged; }
    bool fogged = true;
};

TEST_F(FlowRoad, AParticleBornUnderFogIsHiddenUntilItIsSeenAndThenNeverTestedAgain)
{
    auto* fog = static_cast<eSwitchFog*>(xScene::xFog::eFog::E_SafeCreateObject([] { return new eSwitchFog; }));
    scene.Extenders().E_Add(fog);
    // The fog has to be on before the quant, because a particle's state at birth decides whether
    // it is tested later.
    fog->Enabled(true);
    eView* view = Emitter("{birth {limit 4}} {common {\"shape.point\"}}");
    eManager* manager = eManager::SE_Find();
    manager->Quant();
    const xTest::eLookDown look(Vec3(0, 0, 0));
    const struct {
        bool fogged;
        const char* dump;
    } frames[] = {{true, "(vis/total): 0 / 4"}, {false, "(vis/total): 4 / 4"}, {true, "(vis/total): 4 / 4"}};
    // The third frame is the telling one: the fog covers everything again, yet the 4 particles
    // seen in the second frame stay visible.
    for (const auto& frame : frames) {
        fog->fogged = frame.fogged;
        manager->Paint();
        EXPECT_EQ(manager->GetDump(), frame.dump) << frame.fogged;
        ePointRenderer::Get()->Paint();
        // Empties the queue so that one frame's primitives do not pile up on the next.
        xRender::ClearLayers();
    }
    // Born while the fog is off, a particle is never tested.
    fog->Enabled(false);
    eView* clear = Emitter("{birth {limit 2}} {common {\"shape.point\"}}");
    manager->Quant();
    fog->Enabled(true);
    fog->fogged = true;
    manager->Paint();
    // The 4 already seen and the 2 born without fog make 6, though the fog now covers every
    // position.
    EXPECT_EQ(manager->GetDump(), "(vis/total): 6 / 6");
    ReleaseReference(view);
    ReleaseReference(clear);
}

}  // namespace
}  // namespace xParticleFlow
