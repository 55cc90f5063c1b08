// The animation extenders: the circle move's shared circle, the ambient
// creature's cycle of idling and flying after its carrier's bone, and the
// human doll's data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "../support/extender_scene.h"
#include "../support/work_clip.h"
#include "base/global_module.h"
#include "base/synced_math.h"
#include "game/ai/ai_abstract_doll.h"
#include "game/animation/animation_anim_notifier.h"
#include "game/animation/animation_circle_move.h"
#include "game/animation/animation_creatures_anim.h"
#include "game/animation/animation_human.h"
#include "game/extenders/extenders_extender.h"
#include "io/repository.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clippers.h"
#include "support/repository_fixture.h"
#include "support/sdl_text.h"

namespace {

using Game::Animation::CircleMove;
using Game::Animation::CreaturesAnim;

// Sets the position and resets the rotation to the identity, so an entity placed again during a
// test also loses the facing it had.
void Place(xEntity::eEntity* entity, const Vec3& at)
{
    entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
}

// The shared values as they were, whatever a test did with them.
class CircleMoveTest : public testing::Test {
protected:
    // The values belong to no single entity and outlive the scene. Without the reset, a radius of
    // 0 or a move left switched on would reach the next test of the same process.
    ~CircleMoveTest() override { CircleMove::Values() = CircleMove::Shared(); }

    // Switches the move through the extender's named property, not by writing the shared values,
    // so that setting it also runs what goes with it: taking the centre on true, putting the
    // entity back on false. The ASSERT in here ends only this helper; the calling test runs on
    // after a failure.
    void Do(xEntity::eEntity* entity, bool on)
    {
        xRix::eValue packed;
        xRix::Pack(on, &packed);
        ASSERT_TRUE(xRix::xService::Set(entity->ExtenderFind("circlemove"), "circle move/do", packed, &typeid(bool)));
    }

    ExtenderScene scene;
};

// Works through the two carriers in the order they were made. Only "preview" is placed and
// switched on, yet "other" has to circle the same centre, which shows that the switch, centre and
// angle are shared.
TEST_F(CircleMoveTest, EveryCarrierCirclesTheOneCentreAndTurningDoOffPutsItBack)
{
    xEntity::eEntity* preview = scene.Entity({"circlemove"});
    xEntity::eEntity* other = scene.Entity({"circlemove"});
    Place(preview, Vec3(3, 4, 0));
    Do(preview, true);
    // The centre is where the carrier stood at the moment the move was switched on.
    EXPECT_EQ(CircleMove::Values().centre, Vec3(3, 4, 0));
    // Each carrier turns the shared angle on in its quant: one second
    // takes it by 2, the first carrier standing at 1.
    scene.Step(1000);
    EXPECT_FLOAT_EQ(CircleMove::Values().angle, 2.0f);
    // Each carrier adds half a second's worth of the 2, so they stand at angles 1 and 2. For a = 1
    // the point is 3 + 5 * (0.540 - 0.841) = 1.49 and 4 + 5 * (0.540 + 0.841) = 10.91. Cosine and
    // sine are combined on both axes, so the distance from the centre is 5 times the root of 2,
    // about 7.07, and not 5.
    for (const auto& [entity, a] : {std::pair{preview, 1.0f}, std::pair{other, 2.0f}}) {
        EXPECT_FLOAT_EQ(entity->Position().x, 3 + 5 * (xMath::Cos(a) - xMath::Sin(a)));
        EXPECT_FLOAT_EQ(entity->Position().y, 4 + 5 * (xMath::Cos(a) + xMath::Sin(a)));
    }
    // Half a second adds 0.5 per carrier: the preview goes from 1 to 2.5, as the other's turn to 2
    // lies between. It must face along the straight line between its two positions, not along the
    // circle's tangent at the new one. The division by the norm relies on the entity having moved.
    const Vec3 before = preview->Position();
    scene.Step(500);
    Vec3 way = preview->Position() - before;
    way /= way.Norm();
    EXPECT_NEAR(preview->Forward().x, way.x, 1e-4f);
    EXPECT_NEAR(preview->Forward().y, way.y, 1e-4f);
    // The notification carries a pointer and the answer is written through it, so the local vector
    // holds the velocity once Send returns.
    Vec3 velocity;
    xEntity::NC_GetVelocity(&velocity).Send(preview);
    EXPECT_NEAR(velocity.Norm(), 0.5f, 1e-5f);

    // Compared exactly: the carrier is set back on the centre itself, not moved towards it. The
    // second step then shows that the quant leaves it alone while the move is off.
    Do(preview, false);
    EXPECT_EQ(preview->Position().x, 3.0f);
    EXPECT_EQ(preview->Position().y, 4.0f);
    scene.Step(1000);
    EXPECT_EQ(preview->Position().x, 3.0f);
}

// With a radius of 0 each point of the circle is the centre, where the entity already stands. The
// way to the next point then has no length and gives no direction, so the facing must come from a
// fixed choice, straight up.
TEST_F(CircleMoveTest, AnEntityStandingOnItsNextPointFacesUp)
{
    xEntity::eEntity* preview = scene.Entity({"circlemove"});
    CircleMove::Values().radius = 0;
    Do(preview, true);
    scene.Step(40);
    EXPECT_NEAR(preview->Forward().z, 1.0f, 1e-5f);
}

// Named "fx", as the effects' extender is.
class FxMarker : public xEntity::eExtender {
public:
    // Differs from the name it is registered under: an entity is built with "test_fx_marker" and
    // then carries an extender that calls itself "fx".
    const char* Name() const override { return "fx"; }
    eResource* NewObject(unsigned long) const override { return new FxMarker; }
};
// Registered while the program's statics are set up, before a test can ask for the name. The cast
// makes the lambda return a pointer to the base type.
const xEntity::eFactoryEntry fxMarker("test_fx_marker", [] { return static_cast<xEntity::eExtender*>(new FxMarker); });

// The same entity is asked twice, and giving it a raw id is the only difference between the two
// answers. The last entity has no raw id either, but no "fx" extender, so lacking a prototype is
// not enough.
TEST_F(CircleMoveTest, OnlyEffectsMadeWithoutAPrototypeGetOneOfTheirOwn)
{
    xEntity::eEntity* effect = scene.Entity({"test_fx_marker"});
    EXPECT_TRUE(CircleMove::TestCreateAuto(effect));
    effect->RawId(xEntity::xRaw::eId("smoke"));
    EXPECT_FALSE(CircleMove::TestCreateAuto(effect));
    EXPECT_FALSE(CircleMove::TestCreateAuto(scene.Entity({})));
}

// A mounted "traectory" carrier prototype with its notifier, a scene in game
// mode, and creatures with "idle" and "walk" clips.
class CreaturesAnimTest : public RepositoryTest {
protected:
    CreaturesAnimTest()
    {
        GlobalDestroy("mod");
        // Carriers are made from this definition, so it has to be written and mounted before the
        // first creature. The notifier in it is what later passes the end of a carrier's path on
        // to the creature.
        Write("d/Entity/Traectory.def", "{entity {constrain zero}} {anim_notifier}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.scene.GameMode(true);
        // The map's clipper: its first, "[auto]", 10 x 10 about the origin.
        if (xScene::eClipperManager* clippers = xScene::eClipperManager::Get())
            clippers->Update();
    }

    // Builds a creature in the order its parts need: skeleton, animation system, clips, then the
    // extender with its settings from the block, and the spawn last, so that it finds all of these
    // and the position in place. The block uses the extender's own text form, such as "{min 0}
    // {max 0}" for no idle time.
    CreaturesAnim* Creature(const char* block, const Vec3& at)
    {
        OpenEntity* bird = OpenEntity::In(scene);
        bird->CreateSkeleton();
        bird->Skeleton()->CreateAnimationSystem();
        xTest::eTextReader clips("{work_clip \"idle\"} {work_clip \"walk\"}");
        bird->Skeleton()->Animations()->Load(clips.reader);
        auto* anim = static_cast<CreaturesAnim*>(bird->ExtenderCreate("creatures_anim"));
        xTest::eTextReader in(block);
        anim->Load(in.reader);
        Place(bird, at);
        bird->Spawn();
        return anim;
    }
    // A creature 0.5 above the ground that follows its carrier's bone
    // "traectory_point" among the bones given, placed once after it at
    // (1, 2).
    struct eFollower {
        // Whether the creature stands where the bone says.
        bool Follows() const
        {
            // Only x and y come from the bone. The height is the offset of 0.5 over ground at 0,
            // whatever height the bone has. The comparison is exact, so it holds only if the
            // creature took the bone's position over unrounded.
            const Vec3& at = point->MatrixWorld().Position();
            return bird->Position() == Vec3(at.x, at.y, 0.5f);
        }
        CreaturesAnim* anim = nullptr;
        xEntity::eEntity* bird = nullptr;
        xEntity::eEntity* carrier = nullptr;
        xBone::eBone* point = nullptr;
    };
    // Starts the flight directly with Follow, without idling first, and runs one quant so that the
    // creature is placed once. The bones must include "traectory_point", as it is used as soon as
    // it is looked up. Without a carrier the result has a null point, so callers assert on that
    // before using the rest.
    eFollower Follower(std::initializer_list<const char*> bones)
    {
        eFollower f;
        f.anim = Creature("{offset 0.5} {min 0} {max 0}", Vec3(1, 1, 0));
        f.bird = f.anim->Owner();
        f.carrier = f.anim->Carrier();
        if (!f.carrier)
            return f;
        ExtenderScene::Bones(f.carrier, bones);
        f.point = f.carrier->Skeleton()->Find(eTag("traectory_point"));
        f.point->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(1, 2, 0)));
        f.anim->Follow(f.carrier);
        scene.Step(40);
        return f;
    }
    // The cast is unchecked, so the name must be that of a clip loaded as "work_clip".
    static WorkClipAnimator* Clip(const xEntity::eEntity* entity, const char* name)
    {
        return static_cast<WorkClipAnimator*>(entity->Skeleton()->Animations()->Animator(eTag(name)));
    }
    // Plays the end of a clip by hand: the clip is marked as stopped first, then the end is
    // announced. Listeners are called within NotifyEnd, so the creature's state changes before
    // this returns, with no step needed. The flag tells the ends apart: AnimFinished for the
    // creature's own clip, TraFinished for the carrier's path.
    static void End(const xEntity::eEntity* entity, const char* name, const xBone::eAnimationEventId& flag)
    {
        Clip(entity, name)->running = false;
        entity->Skeleton()->Animations()->NotifyEnd(eTag(name), flag);
    }

    ExtenderScene scene;
};

// No "anims" are given, so there is no path to fly. Although the idle time of 0 is always used up,
// each ended idle must lead to another idle and not to a flight.
TEST_F(CreaturesAnimTest, ACreatureWithoutPathsKeepsIdling)
{
    CreaturesAnim* anim = Creature("{min 0} {max 0}", Vec3(1, 1, 0));
    xEntity::eEntity* bird = anim->Owner();
    EXPECT_EQ(anim->State(), CreaturesAnim::kStart);
    for (int round = 0; round < 3; ++round) {
        scene.Step(40);
        ASSERT_EQ(anim->State(), CreaturesAnim::kIdling) << round;
        EXPECT_TRUE(Clip(bird, "idle")->running);
        End(bird, "idle", CreaturesAnim::AnimFinished());
        EXPECT_EQ(anim->State(), CreaturesAnim::kIdleEnded);
    }
    // A clip that is not found counts as not running here.
    EXPECT_FALSE(Clip(bird, "walk") && Clip(bird, "walk")->running);
    // Out of game mode nothing moves on.
    scene.scene.GameMode(false);
    // The state stays at kIdleEnded, where a step in game mode would have gone back to kIdling as
    // in the rounds above.
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kIdleEnded);
}

TEST_F(CreaturesAnimTest, TheCreatureFliesAfterItsCarriersBoneAndIdlesWhenThePathEnds)
{
    CreaturesAnim* anim = Creature("{anims \"Fly\"} {offset 2} {min 1} {max 1} {speed 1.5}", Vec3(1, 1, 0));
    xEntity::eEntity* bird = anim->Owner();
    // The offset already holds after the spawn, before any step: placed at height 0, the creature
    // stands at 2.
    EXPECT_EQ(bird->Position().z, 2.0f);
    xEntity::eEntity* carrier = anim->Carrier();
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->Flag(xEntity::xFlags::storeable));
    ASSERT_NE(Game::Extender<Game::Animation::AnimNotifier>(carrier), nullptr);
    EXPECT_EQ(Game::Extender<Game::Animation::AnimNotifier>(carrier)->Creature(), bird->Id());
    // The carrier comes without this bone and without clips, so both are added by hand before the
    // first flight. The block says "Fly" and the clip is "fly"; the flight below finds it all the
    // same.
    ExtenderScene::Bones(carrier, {"traectory_point"});
    carrier->Skeleton()->CreateAnimationSystem();
    xTest::eTextReader clips("{work_clip \"fly\"}");
    carrier->Skeleton()->Animations()->Load(clips.reader);

    scene.Step(40);
    // With min and max both 1 the idle time can only be 1 second. An idle clip that ends does not
    // restart it: 0.5 s is left after the step of 500 ms, so the creature idles again, and the
    // further 600 ms use it up, so the next choice is a flight.
    EXPECT_FLOAT_EQ(anim->IdleTimer(), 1.0f);
    End(bird, "idle", CreaturesAnim::AnimFinished());
    scene.Step(500);  // the idle time still runs: idle again
    EXPECT_EQ(anim->State(), CreaturesAnim::kIdling);
    End(bird, "idle", CreaturesAnim::AnimFinished());
    scene.Step(600);
    ASSERT_EQ(anim->State(), CreaturesAnim::kFollowing);
    // The carrier is brought to the creature's place when the flight starts, so the path begins
    // where the creature is.
    EXPECT_EQ(carrier->Position().x, 1.0f);
    EXPECT_EQ(Clip(carrier, "fly")->speed, 1.5f);
    EXPECT_TRUE(Clip(bird, "walk")->running);
    EXPECT_TRUE(Clip(bird, "walk")->loop);

    xBone::eBone* point = carrier->Skeleton()->Find(eTag("traectory_point"));
    // The bone's height of 7 must have no effect on the creature.
    point->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(2, -3, 7)));
    scene.Step(40);
    const Vec3 expected = point->MatrixWorld().Position();
    EXPECT_FLOAT_EQ(bird->Position().x, expected.x);
    EXPECT_FLOAT_EQ(bird->Position().y, expected.y);
    EXPECT_FLOAT_EQ(bird->Position().z, 2.0f);  // the land's height + offset
    // The bone's second axis, turned round.
    EXPECT_FLOAT_EQ(bird->Side().y, -point->MatrixWorld().Rotation().AxisY().y);

    // Past the clipper the flight is cut short where the creature is.
    point->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(9, 0, 0)));
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kPathEnded);
    // The point outside is not taken: the creature keeps the last position inside. The ended path
    // is a state of its own for one quant, and the next one starts the idling and stops the
    // carrier's clip.
    EXPECT_FLOAT_EQ(bird->Position().x, expected.x);
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kIdling);
    EXPECT_FALSE(Clip(carrier, "fly")->running);

    // Another flight; the carrier's path ends and its notifier tells the
    // creature.
    End(bird, "idle", CreaturesAnim::AnimFinished());
    // The new idle has its own full second, which 1100 ms use up.
    scene.Step(1100);
    ASSERT_EQ(anim->State(), CreaturesAnim::kFollowing);
    End(carrier, "fly", CreaturesAnim::TraFinished());
    EXPECT_EQ(anim->State(), CreaturesAnim::kPathEnded);
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kIdling);
    EXPECT_FALSE(Clip(bird, "walk")->running);
    EXPECT_TRUE(Clip(bird, "idle")->running);
}

// The bone is looked for by name again whenever the carrier's tree is
// another or has changed: renamed bones, a bone taken away, a new skeleton.
TEST_F(CreaturesAnimTest, TheCreatureFollowsWhicheverBoneBearsTheNameNow)
{
    CreaturesAnim* anim = Creature("{min 0} {max 0}", Vec3(1, 1, 0));
    xEntity::eEntity* bird = anim->Owner();
    xEntity::eEntity* carrier = anim->Carrier();
    ASSERT_NE(carrier, nullptr);
    ExtenderScene::Bones(carrier, {"other", "traectory_point"});
    // Looks the bone up by its place at each call, so it must not be used for index 1 once a bone
    // is gone.
    const auto bone = [carrier](size_t i) { return carrier->Skeleton()->Childs()[i]; };
    bone(0)->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(3, -1, 0)));
    bone(1)->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(1, 2, 0)));
    const auto follows = [bird](const xBone::eBone* followed) {
        return bird->Position().x == followed->MatrixWorld().Position().x &&
               bird->Position().y == followed->MatrixWorld().Position().y;
    };
    anim->Follow(carrier);
    scene.Step(40);
    EXPECT_TRUE(follows(bone(1)));

    // The followed bone gives up the name before the other takes it, so the two never bear it at
    // once. The creature must move from (1, 2) to (3, -1) relative to the carrier, although
    // neither bone moved.
    bone(1)->Name(eTag("was"));
    bone(0)->Name(eTag("traectory_point"));
    scene.Step(40);
    EXPECT_TRUE(follows(bone(0)));

    xBone::eBone* gone = bone(0);
    gone->Unlink();
    delete gone;
    scene.Step(40);
    // With no bone of the name left, the flight is dropped and the creature begins again from its
    // first state.
    EXPECT_EQ(anim->State(), CreaturesAnim::kStart);

    auto* tree = new eSkeleton;
    auto* point = new xBone::eBone;
    point->Name(eTag("traectory_point"));
    point->LinkTo(tree);
    point->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(-2, 4, 0)));
    carrier->Skeleton(tree, xEntity::xRaw::eId());
    // Follow is needed again because the creature gave up the flight when the bone went; a new
    // skeleton alone does not resume it.
    anim->Follow(carrier);
    scene.Step(40);
    EXPECT_TRUE(follows(point));
}

// A creature whose carrier stands still is not placed again: its placement
// frame stays. Each change to what the placement reads makes the next quant
// place it again, where the bone and the ground say.
TEST_F(CreaturesAnimTest, AStillCreatureIsPlacedAgainOnlyWhenWhatItFollowsChanged)
{
    const eFollower f = Follower({"traectory_point"});
    ASSERT_NE(f.point, nullptr);
    CreaturesAnim* anim = f.anim;
    xEntity::eEntity* bird = f.bird;
    xEntity::eEntity* carrier = f.carrier;
    xBone::eBone* point = f.point;
    const auto follows = [&f] { return f.Follows(); };
    ASSERT_TRUE(follows());
    xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
    ASSERT_NE(clippers, nullptr);

    // The cases build on one another: each starts from what the earlier ones left. "placed" says
    // whether the next quant must place the creature, even if the result is the same position, as
    // when only the water level changes.
    const struct {
        const char* change;
        std::function<void()> act;
        bool placed;
    } cases[] = {
        {"nothing", [] {}, false},
        {"nothing again", [] {}, false},
        {"the bone moved", [point] { point->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(2, 3, 0))); }, true},
        {"the carrier moved", [carrier] { Place(carrier, Vec3(0.5f, -1, 0)); }, true},
        {"the water rose", [] { xScene::xLand::eLand::Get()->WaterAltitude(-1); }, true},
        {"the clippers were updated", [clippers] { clippers->Update(); }, true},
        {"another placed the creature", [bird] { Place(bird, Vec3(4, 4, 4)); }, true},
        {"the creature's player changed", [bird] { bird->Player(xEntity::ePlayerId(3)); }, true},
        {"the creature grew", [bird] { bird->Scale(1.5f); }, true},
        {"its skeleton was moved",
         [bird] { bird->Skeleton()->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(0, 0, 9))); }, true},
        {"the game went on", [] {}, false},
    };
    for (const auto& c : cases) {
        c.act();
        // Read after the change, because a change such as placing the creature may move the frame
        // on by itself. Only what the quant does is to be counted.
        const uint16_t frame = bird->PlacementFrame();
        scene.Step(40);
        EXPECT_EQ(bird->PlacementFrame() != frame, c.placed) << c.change;
        EXPECT_TRUE(follows()) << c.change;
        EXPECT_EQ(anim->State(), CreaturesAnim::kFollowing) << c.change;
    }
    // Its own skeleton stands where the creature does.
    EXPECT_EQ(bird->Skeleton()->MatrixBase().Position(), bird->Position());

    // A world that shrinks past the still creature ends its flight.
    xScene::eClipperItem* first = static_cast<xScene::eClipperItem*>(clippers->Item(0));
    // By now the carrier is at (0.5, -1) and the bone at (2, 3) from it, so the creature stands at
    // (2.5, 2), outside the new bounds. Nothing it follows has moved; the bounds alone must end
    // the flight.
    first->clipper.Rect(xScene::eClipper::BOUND_WORLD) = Vec4(-1, -1, 0, 0);
    clippers->Set(eTag(), xEntity::ePlayerId());
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kPathEnded);
}

// A still creature's quant sleeps; each change to what its next placement
// reads wakes it at once, and the quant after places it as an awake one
// would: where the bone and the ground say, its placement frame moved on
// only when it was placed. Its stored text does not know it slept.
TEST_F(CreaturesAnimTest, ASleepingCreatureWakesAtEachChangeOfWhatItsPlacementReads)
{
    // "other" is named first so that it is child 0 and the followed bone is not simply the first
    // one.
    const eFollower f = Follower({"other", "traectory_point"});
    ASSERT_NE(f.point, nullptr);
    CreaturesAnim* anim = f.anim;
    xEntity::eEntity* bird = f.bird;
    xEntity::eEntity* carrier = f.carrier;
    xBone::eBone* point = f.point;
    xBone::eBone* other = carrier->Skeleton()->Childs()[0];
    const auto follows = [&f] { return f.Follows(); };
    ASSERT_TRUE(follows());
    // The quant that places the creature leaves it awake. Only the next one, which finds nothing
    // changed, puts it to sleep.
    EXPECT_FALSE(anim->Asleep());
    const auto stored = [bird] { return xTest::Written([bird](auto& w) { bird->Store(w, nullptr); }); };
    const std::string awake = stored();
    scene.Step(40);
    ASSERT_TRUE(anim->Asleep());
    EXPECT_EQ(stored(), awake);

    // Bears the followed name, so that the bone can still be found by it after being overwritten
    // with this one. It lives on the stack until the test ends, longer than the bone that becomes
    // its instance.
    xBone::eBone lone;
    lone.Name(eTag("traectory_point"));
    const auto at = [](float x, float y) { return Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)); };
    const struct {
        const char* change;
        std::function<void()> act;
        bool woken;
    } cases[] = {
        {"nothing", [] {}, false},
        {"another bone of the carrier moved", [&] { other->MatrixBase(at(-2, -2)); }, false},
        {"the bone was read", [&] { (void)point->MatrixWorld(); }, false},
        {"the bone was copied over", [&] { lone.MatrixBase(at(3, 1)); *point = lone; }, true},
        {"the bone was made an instance",
         [&] {
             // Moved away from (3, 1), which the case before copied into the followed bone, so
             // that the two differ again.
             lone.MatrixBase(at(1, 3));
             point->MakeInstance(&lone, 0);
         },
         true},
        {"the carrier's skeleton moved", [&] { carrier->Skeleton()->MatrixBase(at(0.5f, 0.5f)); }, true},
        {"a bone joined the carrier's tree", [&] { ExtenderScene::Bones(carrier, {"new"}); }, true},
        {"a bone of the carrier was renamed", [&] { other->Name(eTag("renamed")); }, true},
        {"the ground changed", [] { xScene::GroundChanged(); }, true},
        {"the creature shrank", [bird] { bird->Scale(0.5f); }, true},
        {"the creature was placed", [bird] { Place(bird, Vec3(-3, 2, 1)); }, true},
        {"the creature changed hands", [bird] { bird->Player(xEntity::ePlayerId(5)); }, true},
        {"its skeleton moved", [bird, &at] { bird->Skeleton()->MatrixBase(at(4, 4)); }, true},
        {"it got another skeleton", [bird] { bird->Skeleton(new eSkeleton, xEntity::xRaw::eId()); }, true},
        {"it follows the carrier anew", [&] { anim->Follow(carrier); }, true},
        {"nothing again", [] {}, false},
    };
    for (const auto& c : cases) {
        c.act();
        // Checked before the step: the change itself must wake the creature, not a later quant
        // that notices it. Each case relies on the one before having left the creature asleep.
        EXPECT_EQ(!anim->Asleep(), c.woken) << c.change;
        const uint16_t frame = bird->PlacementFrame();
        scene.Step(40);
        EXPECT_EQ(bird->PlacementFrame() != frame, c.woken) << c.change;
        EXPECT_TRUE(follows()) << c.change;
        EXPECT_EQ(anim->State(), CreaturesAnim::kFollowing) << c.change;
        // Placed again, it sleeps at the next quant that finds nothing to do.
        scene.Step(40);
        EXPECT_TRUE(anim->Asleep()) << c.change;
    }

    // The carrier's path ends while it sleeps: its notifier wakes it.
    carrier->Skeleton()->CreateAnimationSystem();
    // No clip "fly" is loaded here; announcing its end is enough. The animation system had to be
    // created first, as Follower makes the carrier without one.
    carrier->Skeleton()->Animations()->NotifyEnd(eTag("fly"), CreaturesAnim::TraFinished());
    EXPECT_EQ(anim->State(), CreaturesAnim::kPathEnded);
    EXPECT_FALSE(anim->Asleep());
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kIdling);

    // Gone while asleep, the bone and then the creature leave no link behind.
    anim->Follow(carrier);
    // Two quants are needed: the first places the creature after Follow, the second finds nothing
    // to do and lets it sleep.
    scene.Step(40);
    scene.Step(40);
    ASSERT_TRUE(anim->Asleep());
    // Takes the followed bone and "other" away, so neither pointer may be used from here on.
    carrier->Skeleton()->KillChilds();
    EXPECT_FALSE(anim->Asleep());
    scene.Step(40);
    EXPECT_EQ(anim->State(), CreaturesAnim::kStart);
}

// Loads a doll from text and checks what is kept. The doll is owned by the smart pointer; "human"
// only looks at it.
TEST(HumanDollTest, ReadsItsPathHandleStatusAndRequestsInFileOrder)
{
    std::unique_ptr<xEntity::eExtender> made(xEntity::eExtender::Create("Doll.Human"));
    auto* human = dynamic_cast<Game::AnimatedDoll::Dolls::Human*>(made.get());
    ASSERT_NE(human, nullptr);
    EXPECT_STREQ(human->FullName(), "doll.human");
    EXPECT_STREQ(human->Name(), "doll");
    xTest::eTextReader in(
        "{pathhandle 7} {status \"working\"} {requests {move {base {type \"action\"} {activate}} {target 1 2} "
        "{distance 3}} {stand {base {stop}}} {dance} {meleeattack}}");
    human->Load(in.reader);
    EXPECT_EQ(human->PathHandle(), 7u);
    EXPECT_EQ(human->GetStatus(), Game::AnimatedDoll::Dolls::AbstractDoll::kWorking);
    // Four entries are read but three kept: "dance" is no known request and is left out without
    // disturbing those around it. So "stand" is at index 1 and the last is the melee attack,
    // written "meleeattack" in the text but named "melee_attack".
    ASSERT_EQ(human->Requests().size(), 3u);
    const auto* move = dynamic_cast<const Game::AnimatedDoll::MoveRequest*>(human->Front());
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->active);
    EXPECT_EQ(move->target, Vec2(1, 2));
    EXPECT_EQ(move->distance, 3.0f);
    EXPECT_STREQ(human->Requests()[1]->RequestName(), "stand");
    EXPECT_TRUE(human->Requests()[1]->stop);
    EXPECT_STREQ(human->Back()->RequestName(), "melee_attack");
    EXPECT_STREQ(human->DollKind(), "human");
    // An instance takes none of them; the doll stores nothing.
    Game::AnimatedDoll::Dolls::Human instance;
    // Made from the loaded doll, so an empty list and a status of 0 show that requests and status
    // are not taken over from it.
    instance.MakeInstance(human, 0);
    EXPECT_TRUE(instance.Requests().empty());
    EXPECT_EQ(instance.GetStatus(), 0);
    EXPECT_EQ(xTest::Written([&](auto& w) { human->Store(w, nullptr); }), "");
}

}  // namespace
