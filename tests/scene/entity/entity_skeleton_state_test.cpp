// The skeletons' state in a saved game: "skeleton_base" writes, for every
// stored entity, the bones' state parameters that differ from the
// prototype's, and reads them back onto the entity of each block.
#include <gtest/gtest.h>

#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_anm_bytes.h"
#include "tests/scene/entity/probe.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

// A knight prototype with the bones "arm" (at x 1) and "leg", and a
// looping walk of 50 frames; entities made from it in a scene.
class SkeletonState : public RepositoryTest {
protected:
    // The member initializer copies the process-wide store flags before the body overwrites them,
    // so the destructor can put the old value back.
    SkeletonState() : flags_(xScene::state.storeFlags)
    {
        // Prototypes left by an earlier test must go before this one's files are mounted, or
        // "knight" could come from the old registry.
        GlobalDestroy("mod");
        xTest::eAnm anm;
        // The file has a track for "arm" alone, with the same identity matrix on the first and
        // last of its 50 frames, 0 and 49.
        anm.Header().Bones({"arm"}).Frames(50).Frame(0).Bone(0).Matrix(Matrix34::ID).Frame(49).Bone(0).Matrix(
            Matrix34::ID);
        Write("d/Anim/Walk.anm", anm.bytes);
        // The definition spells the bones "Arm" and "Leg", while the tests look them up and expect
        // them written in lower case.
        Write("d/Entity/Knight.DEF", "{entity {skeleton {animation {binary \"/anim/walk\" {name \"walk\"}}}"
                                     " {bone \"Arm\" {position 1 0 0}} {bone \"Leg\"}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.Create();
        xScene::eStoreFlags store;
        store.Flag(xScene::ESF_STATE, true);
        xScene::state.storeFlags = store.Bits();
    }
    ~SkeletonState() override
    {
        // The scene goes first, since its entities were made from prototypes that the last line
        // drops.
        scene.Destroy();
        xScene::state.storeFlags = flags_;
        GlobalDestroy("mod");
    }

    // Makes an instance of the mounted prototype and marks it as stored, without which Stored()
    // would write no block for it. The scene takes it over, so tests never delete the pointer. The
    // id is set before registration because Load() finds its entity by that number.
    eEntity* Knight(uint16_t id)
    {
        auto* entity = new xTest::eTestEntity;
        entity->MakeInstance(xRaw::eId("knight").Entity(), 0);
        entity->Id(eEntityId(id));
        scene.RegisterEntity(entity, true);
        entity->Flag(xFlags::stored, true);
        return entity;
    }
    static xBone::eBone& Arm(eEntity* e) { return *e->Skeleton()->Find(eTag("arm")); }
    // Changes only the position: the base matrix is copied, edited and set back whole, so the
    // bone's rotation stays as it was.
    static void MoveArm(eEntity* e, float x)
    {
        Matrix34 base = Arm(e).MatrixBase();
        base.Position() = Vec3(x, 0, 0);
        Arm(e).MatrixBase(base);
    }
    static std::string Stored()
    {
        return xTest::Written([](auto& w) { eSkeletonBase::Get()->Store(w, nullptr); }, 4096);
    }
    static void Load(const std::string& text)
    {
        xTest::eTextReader in(text);
        eSkeletonBase::Get()->Load(in.reader);
    }

    xScene::eScene scene;

private:
    uint32_t flags_;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SkeletonState, OnlyStatesApartFromThePrototypeAreWrittenAndReadBack)
{
    eEntity* knight = Knight(0x2a);
    // A stored entity with nothing to tell still gets a block, only an empty one.
    EXPECT_EQ(Stored(), "{state 0x2a\r\n}\r\n");
    // Within 0.001 of the prototype's position is the same state.
    MoveArm(knight, 1.0009f);
    EXPECT_EQ(Stored(), "{state 0x2a\r\n}\r\n");
    MoveArm(knight, 1.5f);
    Arm(knight).Visible(false);
    const std::string text = Stored();
    EXPECT_TRUE(Has(text, "{\"arm/visible\" 0}")) << text;
    EXPECT_TRUE(Has(text, "{\"arm/position\" 1.5 0 0}")) << text;
    EXPECT_FALSE(Has(text, "leg")) << text;

    // Both values return to the prototype's, so the checks after Load() can pass only if the text
    // was applied.
    MoveArm(knight, 1);
    Arm(knight).Visible(true);
    Load(text);
    EXPECT_FALSE(Arm(knight).Visible());
    // An exact comparison is fine here, as 1.5 has an exact binary form and is written in full.
    EXPECT_EQ(Arm(knight).MatrixBase().Position().x, 1.5f);
    EXPECT_EQ(Stored(), text);

    // Entities that are not stored, or keep no skeleton state, write none.
    knight->Flag(xFlags::dont_store_skeleton_state, true);
    // Here even the empty block is gone, unlike the untouched knight above.
    EXPECT_EQ(Stored(), "");
    knight->Flag(xFlags::dont_store_skeleton_state, false);
    knight->Flag(xFlags::stored, false);
    EXPECT_EQ(Stored(), "");
    // Nothing outside the state place.
    knight->Flag(xFlags::stored, true);
    xScene::state.storeFlags = 0;
    EXPECT_EQ(Stored(), "");
}

TEST_F(SkeletonState, ABlockOfAMissingEntityOrAPathOfNoBoneIsWarnedAndSkipped)
{
    // Only 0x10 exists, so the block for 0x2a finds no entity; the warning gives that id in
    // decimal, 42.
    eEntity* knight = Knight(0x10);
    xTest::eConsoleCapture capture;
    // Each block has its own line because the warnings quote line numbers. In the second, a bad
    // path comes before a good one, to show that reading goes on after it. The third id, 0x12345,
    // is 74565, more than the 65535 that 16 bits hold.
    Load("{state 0x2a {\"arm/visible\" 0}}\n"
         "{state 0x10 {\"wing/visible\" 0} {\"arm/visible\" 0}}\n"
         "{state 0x12345 {\"arm/visible\" 1}}");
    EXPECT_TRUE(Has(capture.Text(), "42: Entity not found")) << capture.Text();
    EXPECT_TRUE(Has(capture.Text(), "(2): no parameter \"wing/visible\"")) << capture.Text();
    EXPECT_TRUE(Has(capture.Text(), "(3): \"state\" holds no entity id")) << capture.Text();
    EXPECT_FALSE(Arm(knight).Visible());
}

TEST_F(SkeletonState, AValueOfTheWrongTypeIsTheReadersErrorAndChangesNothing)
{
    eEntity* knight = Knight(0x10);
    const xTest::eThrowingHandlerGuard guard;
    // In turn: text for a position, two numbers where three are needed, a block for a flag, and
    // text where the animation's frame belongs.
    for (const char* text : {"{state 0x10 {\"arm/position\" \"abc\"}}", "{state 0x10 {\"arm/position\" 1 2}}",
                             "{state 0x10 {\"arm/visible\" {x}}}",
                             "{state 0x10 {\"root/animations/walk\" \"a\" 1 1 \"e\"}}"}) {
        SCOPED_TRACE(text);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(xTest::ErrorTextOf([&] { Load(text); }).rfind("SDL: ", 0), 0u);
        EXPECT_TRUE(Arm(knight).Visible());
        EXPECT_EQ(Arm(knight).MatrixBase().Position().x, 1.0f);
        const xBone::eAnimator* walk = knight->Skeleton()->Animations()->Animator(eTag("walk"));
        // The animator may be missing altogether or present but idle; both mean that nothing was
        // started.
        EXPECT_FALSE(walk && walk->IsRunning());
    }
}

TEST_F(SkeletonState, ALoopingAnimationComesBackAtItsFrameWithItsSpeedAndEvent)
{
    eEntity* knight = Knight(0x2a);
    xBone::eAnimationSystem& walks = *knight->Skeleton()->Animations();
    const xBone::eAnimationEventId hit("t_state_store_hit");
    walks.Start(eTag("walk"), xBone::ANM_START | xBone::ANM_LOOP, 0.5f, hit);
    walks.Operation(eTag("walk"), xBone::ANM_SET_FRAME, 12, xBone::eAnimationEventId());
    walks.Operation(eTag("walk"), xBone::ANM_SET_SPEED, 0.5f, xBone::eAnimationEventId());
    const std::string text = Stored();
    // The values are frame, speed, looping and event name, in that order.
    EXPECT_TRUE(Has(text, "{\"root/animations/walk\" 12 0.5 1 \"t_state_store_hit\"}")) << text;

    // Stopped first, so that a running walk afterwards can come only from Load().
    walks.Stop(eTag("walk"));
    ASSERT_FALSE(walks.Animator(eTag("walk")) && walks.Animator(eTag("walk"))->IsRunning());
    Load(text);
    const xBone::eAnimator* walk = walks.Animator(eTag("walk"));
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->IsRunning());
    EXPECT_FLOAT_EQ(walk->Position(), 12.0f);
    EXPECT_FLOAT_EQ(walk->Speed(), 0.5f);
    EXPECT_TRUE(walk->IsLooped());
    EXPECT_EQ(walk->event, hit);
    EXPECT_EQ(Stored(), text);
}

}  // namespace
