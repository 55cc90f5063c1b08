// The particle systems' manager: records from blocks and a free list, at
// most 40000 alive with the newest giving way, aging and death, the paint
// of visible point particles and the dump.
#include "emitters/manager.h"

#include <gtest/gtest.h>

#include "flowfx/point_renderer.h"
#include "loombase/quant.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "scene/scene/scene.h"
#include "support/camera_look_down.h"
#include "support/setting_guard.h"
#include "support/start_modules.h"

namespace xParticleSystem {
namespace {

// Each test gets a fresh scene on a headless device and reaches that scene's manager through
// eManager::Get(). Births go in through Add, and results are read back from the linked list at
// Newest(), the counters and the text of GetDump(). The quant clock and the render layers are
// globals, so the constructor sets the first and the destructor empties the second; a primitive
// left queued would upset the next test that counts them.
struct EmittersManager : ::testing::Test {
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    EmittersManager()
    {
        // Local to the constructor: the setting has to be in place while Create() runs, not during
        // the test.
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
        eQuantImpl::current = 5000;
        // Half a second a quant, so a life of 1 is used up by the second Quant().
        eQuantImpl::delta = 0.5f;
    }
    ~EmittersManager() override
    {
        scene.Destroy();
        xRender::ClearLayers();
    }
    static eBirth At(float x, float life, bool visible = true)
    {
        eBirth birth;
        birth.position = Vec3(x, 0, 1);
        birth.life = life;
        birth.visible = visible;
        birth.colour = eRGBAColor(10, 20, 30, 255);
        return birth;
    }

    // Declared before the scene, so it is built first and destroyed last.
    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
};

TEST_F(EmittersManager, EverySceneHasOneAndItsRecordsComeFromBlocksAndTheFreeList)
{
    eManager* manager = eManager::Get();
    ASSERT_NE(manager, nullptr);
    eParticle* first = &manager->Add(At(0, 1));
    EXPECT_EQ(manager->Blocks(), 1u);
    EXPECT_EQ(first->flags & eParticle::F_STAGE_CHANGED, eParticle::F_STAGE_CHANGED);
    EXPECT_EQ(first->flags & eParticle::F_POINT, eParticle::F_POINT);
    EXPECT_EQ(first->sprite, -1);
    // Its life over at the second quant, its record is the next one's.
    manager->Quant();
    EXPECT_EQ(manager->Count(), 1);
    manager->Quant();
    EXPECT_EQ(manager->Count(), 0);
    // Equal addresses show that the dead record was handed out again. The pointer is only
    // compared, as its old particle is gone.
    EXPECT_EQ(&manager->Add(At(0, 1)), first);
    // Starts at 1 because the Add above already took a record: the block is exactly full after the
    // loop, and one more Add needs a second.
    for (int i = 1; i < eManager::blockSize; ++i)
        manager->Add(At(0, 9));
    EXPECT_EQ(manager->Blocks(), 1u);
    manager->Add(At(0, 9));
    EXPECT_EQ(manager->Blocks(), 2u);
}

TEST_F(EmittersManager, AtFortyThousandTheNewestGivesWay)
{
    eManager* manager = eManager::Get();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < eManager::maxAlive; ++i)
        manager->Add(At(float(i), 9));
    EXPECT_EQ(manager->Newest()->position.x, float(eManager::maxAlive - 1));
    manager->Add(At(-1, 9));
    EXPECT_EQ(manager->Count(), eManager::maxAlive);
    EXPECT_EQ(manager->Newest()->position.x, -1);
    // The list began 39999, 39998; the first was dropped for -1, so 39998 now follows it.
    EXPECT_EQ(manager->Newest()->next->position.x, float(eManager::maxAlive - 2));
    // Three blocks for 40000 records hold only while blockSize lies between 13334 and 19999.
    EXPECT_EQ(manager->Blocks(), 3u);
}

TEST_F(EmittersManager, VisiblePointParticlesInTheCameraArePaintedAsPoints)
{
    eManager* manager = eManager::Get();
    ASSERT_NE(manager, nullptr);
    manager->Add(At(1, 9));
    manager->Add(At(2, 9, false));   // thinned out
    manager->Add(At(5000, 9));       // outside the camera
    const xTest::eLookDown look(Vec3(0, 0, 0));
    // The manager's paint comes first: the point renderer's paint below then queues what it was
    // given, one primitive of one vertex.
    manager->Paint();
    EXPECT_EQ(manager->GetDump(), "vis: 1 / total: 3 / env: 0 / square: 0");
    xParticleFlow::ePointRenderer::Get()->Paint();
    ASSERT_EQ(xRender::LayerQueue(xRender::L_ENTITY).size(), 1u);
    EXPECT_EQ(xRender::LayerQueue(xRender::L_ENTITY)[0]->vertexCount, 1);
}

}  // namespace
}  // namespace xParticleSystem
