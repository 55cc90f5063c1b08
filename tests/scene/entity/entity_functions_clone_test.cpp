// Cloning: the API's copy of an entity spawned by it, and the function
// "Clone" that puts the copy on the nearest free spot and hands it back.
#include <gtest/gtest.h>

#include <string>

#include "base/debug.h"
#include "base/global_module.h"
#include "entity_rix_support.h"
#include "entity_support.h"
#include "io/repository.h"
#include "scene/entity/entity_api_clone.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

using namespace xEntity;

namespace {

// What the witnesses of this file heard: the source of each NC_Clone.
std::vector<const eEntity*> clonedFrom;

// Registering the probe under a name lets a definition ask for it like any other extender. A copy
// made from the prototype thus carries its own witness.
const eFactoryEntry witnessFactory("clone_witness", []() -> eExtender* {
    auto* probe = new xTest::eProbe("clone_witness", {xTest::Plain<NC_Clone>()}, nullptr);
    // The notification's field `clone` holds the entity that was copied, not the new one, as the
    // tests below confirm.
    probe->On(NC_Clone::Id(),
              [](xTest::eProbe&, eNotify& n) { clonedFrom.push_back(static_cast<NC_Clone&>(n).clone); });
    return probe;
});

// A scene with the prototype "knight" (whose instances carry a witness),
// and a knight spawned at (3, 4, 0) facing +y.
class EntityClone : public RepositoryTest {
protected:
    EntityClone()
        : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel)
    {
        // The warning levels are global. Their old values were saved in the initialiser list and
        // go back in the destructor, so the change does not spread to other tests.
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
        GlobalDestroy("mod");
        clonedFrom.clear();
        // The order matters: the definition is written and mounted and the scene set up before the
        // spawn, which needs both the prototype and a running scene.
        Write("d/Entity/Knight.def", "{entity {constrain zero}} {clone_witness}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.Create();
        scene.Init();
        source = eSpawn(xRaw::eId("knight")).Position(Vec3(3, 4, 0)).Direction(Vec3(0, 1, 0));
    }
    ~EntityClone() override
    {
        // The scene goes first, while the module its entities came from still exists. The warning
        // levels return last, so that teardown runs under the same levels as the test.
        scene.Destroy();
        GlobalDestroy("mod");
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }

    int32_t level_, errorLevel_;
    xScene::eScene scene;
    eEntity* source = nullptr;
};

TEST_F(EntityClone, TheCloneIsSpawnedByTheSourceWhereAskedFacingAsItAndMarkedTemporary)
{
    ASSERT_NE(source, nullptr);
    // Clearing here makes the list cover only what this test clones, not anything heard while the
    // fixture spawned the source.
    clonedFrom.clear();
    eEntity* clone = Clone(source, Vec3(8, 1, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, source);
    EXPECT_TRUE(clone->Spawned());
    EXPECT_EQ(clone->RawId(), xRaw::eId("knight"));
    EXPECT_TRUE(clone->Position().IsEqual(Vec3(8, 1, 0), 1e-5f));
    // The call passes a position but no direction, so facing +y can only come from the source.
    EXPECT_TRUE(clone->Forward().IsEqual(Vec3(0, 1, 0), 1e-5f));
    EXPECT_TRUE(clone->Flag(xFlags::temporary_uid));
    EXPECT_FALSE(source->Flag(xFlags::temporary_uid));
    // Comparing the whole list also proves that the notification came exactly once.
    EXPECT_EQ(clonedFrom, (std::vector<const eEntity*>{source}));
    EXPECT_NE(scene.FindEntity(clone->Id()), nullptr);

    EXPECT_EQ(Clone(nullptr, Vec3(0, 0, 0)), nullptr);
}

TEST_F(EntityClone, TheFunctionClonesOntoAFreeSpotAndHandsTheCloneBack)
{
    ASSERT_NE(source, nullptr);
    clonedFrom.clear();
    xRix::eValue result;
    ASSERT_TRUE(xTest::RixCall(*source, "Clone", {}, &result));
    // The function hands back a general server pointer, so the entity has to be recovered with a
    // dynamic_cast.
    xRix::eServer* server = nullptr;
    xRix::Unpack(&server, result);
    auto* clone = dynamic_cast<eEntity*>(server);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, source);
    // Nothing occupies the ground here: the source's own spot is free.
    EXPECT_TRUE(clone->Position().IsEqual(source->Position(), 1e-5f));
    EXPECT_EQ(clonedFrom, (std::vector<const eEntity*>{source}));
}

TEST_F(EntityClone, AnEntityWithoutPrototypeGivesNoClone)
{
    xTest::eConsoleCapture console;
    xTest::eOpenEntity stray;
    stray.Instance(0x40);
    stray.RawId(xRaw::eId("dragon"));
    // The result starts out holding the stray itself. A null afterwards therefore proves that the
    // function wrote it, rather than leaving the value untouched.
    xRix::eValue result = xTest::Boxed(static_cast<xRix::eServer*>(&stray));
    ASSERT_TRUE(xTest::RixCall(stray, "Clone", {}, &result));
    xRix::eServer* server = nullptr;
    xRix::Unpack(&server, result);
    EXPECT_EQ(server, nullptr);
    EXPECT_NE(console.Text().find("can't spawn entity dragon"), string::npos) << console.Text();
    // With no definition for "dragon" the spawn fails with a warning, and no copy exists that
    // could be notified.
    EXPECT_TRUE(clonedFrom.empty());
}

}  // namespace
