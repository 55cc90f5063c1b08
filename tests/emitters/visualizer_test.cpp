// The visualizer: its stages read from blocks, the weights per stage, the
// choice of a sprite and what a stage change does to a particle.
#include "emitters/visualizer.h"

#include <gtest/gtest.h>

#include "emitters/manager.h"
#include "emitters/particle.h"
#include "emitters/view.h"
#include "flowfx/spark_texture.h"
#include "flowfx/sprite_kinds.h"
#include "render/material/material.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/device/render_device.h"
#include "scene/bone/bone.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/start_modules.h"

namespace xParticleSystem {
namespace {

struct Visualizer : ::testing::Test {
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    Visualizer()
    {
        scene.Create();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.1f;
    }
    ~Visualizer() override { scene.Destroy(); }

    // Descriptions of the given masks and weights, without sprites.
    static void Describe(eVisualizer& v, std::initializer_list<std::pair<uint8_t, float>> list)
    {
        for (const auto& [mask, weight] : list) {
            auto desc = std::make_unique<eVisualizer::eSpriteDesc>();
            desc->mask = mask;
            desc->weight = weight;
            v.sprites.push_back(std::move(desc));
        }
    }
    static eVisualizer* Read(const string& text)
    {
        auto* v = new eVisualizer;
        xTest::eTextReader r(text);
        v->Load(r.reader);
        return v;
    }

    xRender::eHeadlessDevice headless;
    xParticleFlow::xTestSupport::eSparkTextures textures;
    xScene::eScene scene;
    const xRnd::eSeeded seeded{12345};
};

TEST_F(Visualizer, StagesTakeTheirFlagsAndSpritesAndTheWeightsAreNormalisedPerStage)
{
    eVisualizer* v = Read("{stage initial collided {flags ground matchsprites trace randomsprites} {sprite \"/tex/Smoke\"}"
                          " {sprite \"/tex/Smoke\"}} {stage {flags killparticle} {sprite \"/tex/Spark\"}}");
    ASSERT_EQ(v->sprites.size(), 3u);
    // The second item names no stage: all three, its flags replace the first's.
    EXPECT_EQ(v->stageFlags[0], eVisualizer::F_KILL);
    EXPECT_EQ(v->stageFlags[1], eVisualizer::F_KILL);
    EXPECT_EQ(v->stageFlags[2], eVisualizer::F_KILL);
    EXPECT_EQ(v->sprites[0]->mask, 3);
    EXPECT_EQ(v->sprites[2]->mask, 7);
    ASSERT_NE(v->sprites[0]->sprite, nullptr);
    // A texture of no bitmap group: the entity layer, batched.
    EXPECT_EQ(v->sprites[0]->layer, xRender::L_ENTITY);
    EXPECT_EQ(v->sprites[0]->stripeType, -1);
    // One in the group named after a blend mode: the alpha layer, sorted
    // with every sprite of that mode.
    EXPECT_EQ(v->sprites[2]->layer, xRender::L_ALPHA);
    EXPECT_EQ(v->sprites[2]->stripeType, TST_SPRITE[xRender::xMaterial::ADD]);
    EXPECT_GE(TST_SPRITE[xRender::xMaterial::ADD], 0);
    // Initial: a third each; collided: the two thirds sum to 1 already; dying:
    // the last alone, back to 1.
    EXPECT_NEAR(v->sprites[0]->weight, 1.0f / 3, 1e-6f);
    EXPECT_NEAR(v->sprites[2]->weight, 1.0f, 1e-6f);
    ReleaseReference(v);

    eVisualizer* flagged = Read("{stage dying {flags ground trace matchsprites}}");
    EXPECT_EQ(flagged->stageFlags[0], 0);
    EXPECT_EQ(flagged->stageFlags[2], eVisualizer::F_GROUND | eVisualizer::F_TRACE | eVisualizer::F_MATCH);
    ReleaseReference(flagged);
}

TEST_F(Visualizer, ADescriptionInSeveralStagesIsDividedOncePerStage)
{
    eVisualizer v;
    Describe(v, {{1, 1}, {3, 3}, {2, 1}});
    v.Normalise();
    EXPECT_FLOAT_EQ(v.sprites[0]->weight, 0.25f);
    EXPECT_FLOAT_EQ(v.sprites[1]->weight, 0.75f / 1.75f);
    EXPECT_FLOAT_EQ(v.sprites[2]->weight, 1.0f / 1.75f);
}

TEST_F(Visualizer, ChoiceFollowsTheWeightsKeepsAMatchedIndexAndFallsToTheStagesLast)
{
    eVisualizer v;
    Describe(v, {{1, 0.25f}, {1, 0.75f}, {2, 1}, {6, 1}});
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i)
        ++counts[v.Choose(eParticle::stageInitial, -1)];
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
    // Weights that sum below u leave the stage's last one.
    Describe(v, {{1, 0}});
    v.sprites[1]->weight = 0;
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(v.Choose(eParticle::stageInitial, -1), 1);
    // The current index counts every description.
    EXPECT_EQ(v.Choose(eParticle::stageCollided, 3), 3);
    EXPECT_EQ(v.Choose(eParticle::stageCollided, 2), 2);
    // Not serving the stage: the stage's last.
    EXPECT_EQ(v.Choose(eParticle::stageCollided, 0), 3);
    EXPECT_EQ(v.Choose(eParticle::stageDying, 3), 3);
    eVisualizer none;
    EXPECT_EQ(none.Choose(eParticle::stageDying, -1), -1);
}

TEST_F(Visualizer, AStageChangeKeepsAServingSpriteMatchesTheIndexOrKillsWithoutSprites)
{
    eVisualizer v;
    Describe(v, {{1, 1}, {3, 1}, {2, 1}});
    v.Normalise();
    v.stageFlags[1] = eVisualizer::F_MATCH | eVisualizer::F_TRACE;
    v.stageFlags[0] = eVisualizer::F_GROUND;
    eParticle p;
    p.life = 2;
    p.sprite = 1;
    p.Stage(eParticle::stageCollided);
    const uint32_t draws = xRnd::randomizer->count;
    v.Assign(p);
    // Its own serves the stage: nothing changes, nothing drawn.
    EXPECT_EQ(p.sprite, 1);
    EXPECT_EQ(xRnd::randomizer->count, draws);

    // Its own serves the initial stage only: with matched sprites the
    // stage's last, which lies not on the ground (its lowest stage is the
    // collided one).
    v.sprites[1]->mask = 1;
    v.Assign(p);
    EXPECT_EQ(p.sprite, 2);
    EXPECT_TRUE(p.flags & eParticle::F_TRACE);
    EXPECT_FALSE(p.flags & eParticle::F_GROUND);
    EXPECT_TRUE(p.flags & eParticle::F_SPRITE);
    EXPECT_EQ(p.spriteStart, 5000u);
    EXPECT_FLOAT_EQ(p.spriteTime, 2);

    p.Stage(eParticle::stageDying);
    v.Assign(p);
    EXPECT_EQ(p.sprite, -1);
    EXPECT_EQ(p.life, 0);
}

TEST_F(Visualizer, ADyingParticleWithAnAnimatedSpriteLivesItsAnimation)
{
    xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
    auto* bone = new xBone::eBone;
    auto* view = static_cast<eView*>(::eView::IR_Create("particle_system"));
    xTest::eTextReader r("{generator {particlesinblock 1} {totalparticles 1} {particleinit {lifetime 0.25}}}"
                         " {visualizer {stage initial {sprite \"spark\"}}"
                         " {stage dying {flags killparticle} {sprite \"spark\" {timer {duration 1}}}}}");
    view->Load(r.reader);
    bone->AddView(view);
    view->Animation(1);
    eManager* manager = eManager::Get();
    ASSERT_NE(manager, nullptr);
    int quants = 0;
    manager->Quant();
    ASSERT_EQ(manager->Count(), 1);
    EXPECT_EQ(manager->Newest()->sprite, 0);
    EXPECT_FALSE(manager->Newest()->flags & eParticle::F_POINT);
    // No more births; the one born lives on.
    view->Animation(6);
    while (manager->Count() > 0 && quants < 100) {
        manager->Quant();

        ++quants;
    }
    // 0.25 s of life, then one second of its dying sprite.
    EXPECT_GE(quants, 12);
    EXPECT_LE(quants, 14);
    delete bone;
}

}  // namespace
}  // namespace xParticleSystem
