// Targets: selection, dropping on the targeted entity's signals, positions,
// the destroyed check by component, and store, load and sync.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "entity_volume_support.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_target.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene_syncer.h"
#include "scene/scene_fixture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;

namespace {

// Gate is both a component and a volume, set 2 above the base; Wall is a volume that belongs to no
// component. The difference matters for the positions and for the destroyed check.
const char* const kTower =
    "{\"components\" {\"Gate\"}}"
    "{\"volumes\" {\"Gate\" {position 0 0 2} {box 1 1 1}} {\"Wall\" {box 1 1 1}}}";

// One tower at x = 5, set up as an actor, at which the tests aim their targets.
class Target : public testing::Test {
protected:
    Target()
    {
        proto = xTest::VolumePrototype(kTower);
        tower = xTest::InstanceOf(*proto);
        Matrix34 at = Matrix34::ID;
        at.Position() = Vec3(5, 0, 0);
        // The place is given twice, to the entity and to its skeleton's base matrix, so that the
        // position of the whole entity and those of its volumes agree on x = 5.
        tower->InitPlacement(Vec3(5, 0, 0), Vec3(1, 0, 0), eEntity::eIP_Position);
        tower->Skeleton()->MatrixBase(at);
        tower->SetupActor();
        tower->UpdateOperatable();
    }
    // The body runs before the members are destroyed, so the tower, its prototype and the scene
    // still exist while the two modules go.
    ~Target() override
    {
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    // The order of the members matters: the scene is built first and destroyed last, and the tower
    // goes before the prototype it was made from.
    xTest::eSceneFixture scene;
    xTest::eThrowingHandlerGuard guard;
    std::unique_ptr<eEntity> proto;
    std::unique_ptr<xTest::eOpenEntity> tower;
};

TEST_F(Target, SignalsDropATargetAndAnOperationTargetOnlyWhenTheEntityLeavesPlay)
{
    // Signal 1 comes with changes such as a new player and costs a plain target its actor. The
    // operation target gives up when bit 2 is set as well, as in 3, the signal of an entity going
    // inactive, and in 7.
    const struct {
        uint32_t signal;
        bool targetKept;
        bool operationKept;
    } cases[] = {{1, false, true}, {3, false, false}, {7, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        // Fresh targets in each round, since a dropped one doesn't take its actor back.
        eTarget target(tower.get(), eTag());
        eOperationTarget operation(tower.get(), eTag());
        tower->Deliver(c.signal);
        EXPECT_EQ(target.Actor() != nullptr, c.targetKept);
        EXPECT_EQ(operation.Actor() != nullptr, c.operationKept);
        EXPECT_EQ(target.Empty(), !c.targetKept);
        // Either answers the entity's last position.
        EXPECT_FLOAT_EQ(target.Position().x, 5);
        EXPECT_FLOAT_EQ(operation.Position().x, 5);
    }
    // Dropped targets are no receivers any more.
    EXPECT_TRUE(tower->Receivers().empty());
}

TEST_F(Target, AChangeOfPlayerDropsOnlyThePlainTarget)
{
    // The first player has to be set before the change: a first setting delivers no signal, and
    // the plain target would survive it.
    tower->Player(ePlayerId(1));
    eTarget target(tower.get(), eTag());
    eOperationTarget operation(tower.get(), eTag());
    tower->Player(ePlayerId(3));
    EXPECT_TRUE(target.Empty());
    EXPECT_EQ(operation.Actor(), tower.get());
}

TEST_F(Target, SelectionAndDropKeepTheRegistrationExactlyWhileThereIsAnActor)
{
    eTarget target;
    EXPECT_TRUE(target.Empty());
    target.Select(tower.get(), eTag("gate"));
    EXPECT_EQ(target.Kind(), eTarget::TK_ENTITY);
    EXPECT_EQ(tower->Receivers().size(), 1u);
    // Aiming at another volume of the same entity must not register a second time.
    target.Select(tower.get(), eTag("wall"));
    EXPECT_EQ(tower->Receivers().size(), 1u);
    target.Select(Vec3(1, 2, 3));
    EXPECT_EQ(target.Kind(), eTarget::TK_POINT);
    EXPECT_TRUE(tower->Receivers().empty());
    EXPECT_FLOAT_EQ(target.Position().y, 2);
    target.Select(tower.get(), eTag());
    // A volume name without an entity selects nothing; it also releases the tower chosen in the
    // line before.
    target.Select(nullptr, eTag("gate"));
    EXPECT_TRUE(target.Empty());
    EXPECT_TRUE(tower->Receivers().empty());
    {
        // Going out of scope must take the registration back, or the tower would keep a pointer to
        // a dead target.
        eTarget scoped(tower.get(), eTag());
        EXPECT_EQ(tower->Receivers().size(), 1u);
    }
    EXPECT_TRUE(tower->Receivers().empty());
}

TEST_F(Target, AVolumeNameAimsAtThatVolumeWhenTheEntityHasIt)
{
    eTarget gate(tower.get(), eTag("gate"));
    ASSERT_NE(gate.Volume(), nullptr);
    EXPECT_FLOAT_EQ(gate.ExactPosition().z, 2);
    EXPECT_FLOAT_EQ(gate.ExactPosition().x, 5);
    // An unknown volume is no error: the target keeps the entity, and its exact position falls
    // back to the entity's own.
    eTarget moat(tower.get(), eTag("moat"));
    EXPECT_EQ(moat.Volume(), nullptr);
    EXPECT_FLOAT_EQ(moat.ExactPosition().z, tower->Position().z);
    // Assigned, a missing volume gives the whole entity.
    eTarget copy;
    // Assignment selects anew and drops a name that the entity doesn't have, so copy is not an
    // exact double of moat. A name that does exist survives copying, as gateCopy shows.
    copy = moat;
    EXPECT_EQ(copy.Actor(), tower.get());
    EXPECT_TRUE(copy.VolumeName().empty());
    eTarget gateCopy(gate);
    EXPECT_EQ(gateCopy.VolumeName(), eTag("gate"));
    eTarget none;
    gateCopy = none;
    EXPECT_TRUE(gateCopy.Empty());
}

TEST_F(Target, DestroyedFollowsTheKindTheOperatableStateAndTheComponent)
{
    // A target with nothing in it counts as destroyed, a point in the world does not.
    EXPECT_TRUE(eTarget().Destroyed());
    EXPECT_FALSE(eTarget(Vec3(1, 1, 1)).Destroyed());
    eTarget gate(tower.get(), eTag("gate"));
    eTarget wall(tower.get(), eTag("wall"));
    eTarget whole(tower.get(), eTag());
    // The state of the entity comes into the answer too, so the tower must be operatable before
    // the component can make the difference.
    ASSERT_TRUE(tower->Operatable());
    EXPECT_FALSE(gate.Destroyed());
    // Breaking the gate ends only the target aimed at the gate; the other two go on with the same
    // entity.
    ComponentFind(tower.get(), eTag("gate"))->ChangeState(CS_BROKEN, nullptr);
    EXPECT_TRUE(gate.Destroyed());
    // The wall belongs to no component; the whole entity has none.
    EXPECT_FALSE(wall.Destroyed());
    EXPECT_FALSE(whole.Destroyed());
}

TEST_F(Target, TheStoreReadsBackAndAnEmptyTargetWritesNothing)
{
    // The text begins with the kind: 1 is followed by the actor's id and the volume name in lower
    // case, 2 by the three coordinates.
    const auto stored = [](const eTarget& target) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { target.Store(w); });
    };
    tower->ActorId(eActorId(9));
    EXPECT_EQ(stored(eTarget()), "");
    EXPECT_EQ(stored(eTarget(Vec3(1, 2.5f, -3))), "2 1 2.5 -3");
    EXPECT_EQ(stored(eTarget(tower.get(), eTag("Gate"))), "1 9 \"gate\"");

    eTarget point;
    {
        xTest::eTextReader r("2 1 2.5 -3");
        point.Load(r.reader);
    }
    EXPECT_EQ(stored(point), "2 1 2.5 -3");
    // Without a number the target stays as it is.
    {
        // A quoted word stands where the kind's number should be, so the reader changes nothing
        // and the point from before remains.
        xTest::eTextReader r("\"x\"");
        point.Load(r.reader);
    }
    EXPECT_EQ(point.Kind(), eTarget::TK_POINT);
    // An actor that no entity has leaves an entity target without actor,
    // which answers its stored point and counts as destroyed.
    eTarget lost;
    {
        xTest::eTextReader r("1 77 \"gate\"");
        lost.Load(r.reader);
    }
    EXPECT_EQ(lost.Kind(), eTarget::TK_ENTITY);
    EXPECT_EQ(lost.Actor(), nullptr);
    EXPECT_EQ(lost.VolumeName(), eTag("gate"));
    EXPECT_FLOAT_EQ(lost.Position().x, 0);
    EXPECT_FLOAT_EQ(lost.ExactPosition().x, 0);
    EXPECT_TRUE(lost.Destroyed());
    // The id 77 is not kept. Stored again, the target writes actor 0 and no volume, although it
    // still answers "gate" in memory.
    EXPECT_EQ(stored(lost), "1 0 \"\"");
}

TEST_F(Target, TheSyncCheckFeedsTheKindAndTheActorOrThePoint)
{
    tower->ActorId(eActorId(9));
    const auto crc = [](const eTarget& target) {
        eSyncer syncer;
        target.Sync(syncer);
        return syncer.CRC();
    };
    // Feeds the values from left to right into a syncer of its own. Order and type both matter for
    // the sum, hence the cast of the actor's id to the width that the target feeds.
    const auto expected = [](auto... values) {
        eSyncer syncer;
        (syncer << ... << values);
        return syncer.CRC();
    };
    // The volume name stays out of the check: a target at the gate gives the same sum as kind 1
    // and actor 9 alone.
    EXPECT_EQ(crc(eTarget(tower.get(), eTag("gate"))), expected(1, static_cast<unsigned short>(9)));
    EXPECT_EQ(crc(eTarget(Vec3(1, 2, 3))), expected(2, Vec3(1, 2, 3)));
    EXPECT_EQ(crc(eTarget()), expected(0, Vec3(0, 0, 0)));
}

}  // namespace
